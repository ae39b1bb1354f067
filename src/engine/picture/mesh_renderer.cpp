/*
 * Lets a renderer show shared materials or copies of its own, and lists it with the engine's
 * picture while it is enabled. A slot's own material hides the shared one.
 */
#include "engine/picture/mesh_renderer.h"

#include "engine/engine.h"
#include "engine/picture/picture.h"

namespace engine {

void Codec<MaterialSlot>::Read(const Node& node, MaterialSlot& slot, const Reading& reading) {
  ReadValue(node, slot.shared, reading);
}

void Codec<MaterialSlot>::Copy(const MaterialSlot& from, MaterialSlot& to, const Copying&) {
  to.shared = from.shared;
  // The own material is cloned, so that changing it on one renderer doesn't show on the other.
  to.own = from.own ? from.own->Copy() : nullptr;
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Field("mesh", &MeshRenderer::mesh).Field("materials", &MeshRenderer::materials);
}

Material& MeshRenderer::material(int index) {
  MaterialSlot& slot = materials.at(index);
  if (!slot.own) slot.own = slot.shared->Copy();
  return *slot.own;
}

Material* MeshRenderer::sharedMaterial(int index) const { return materials.at(index).shown(); }

void MeshRenderer::setSharedMaterial(Ref<Material> material, int index) {
  MaterialSlot& slot = materials.at(index);
  // Passing the material already shown changes nothing, even when it is the own copy. Otherwise
  // the new slot has no own material, and the old one is freed.
  if (material.get() != slot.shown()) slot = {.shared = material};
}

void MeshRenderer::setOwnMaterial(std::unique_ptr<Material> material, int index) {
  materials.at(index).own = std::move(material);
}

void MeshRenderer::OnEnable() { engine().picture().Add(*this); }

void MeshRenderer::OnDisable() { engine().picture().Remove(*this); }

}  // namespace engine

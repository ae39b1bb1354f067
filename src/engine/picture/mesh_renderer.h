#pragma once

#include <memory>
#include <vector>

#include "engine/picture/material.h"
#include "engine/picture/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// One entry of a renderer's material list. In content: a material's name.
struct MaterialSlot {
  Material* shown() const { return own ? own.get() : shared.get(); }

  Ref<Material> shared;
  std::unique_ptr<Material> own;  ///< Shown in place of `shared` once it exists.
};

template <>
struct Codec<MaterialSlot> {
  static void Read(const Node& node, MaterialSlot& slot, const Reading& reading);
  static void Copy(const MaterialSlot& from, MaterialSlot& to, const Copying& copying);
};

/// Shows a mesh where its object is.
class MeshRenderer final : public Component {
 public:
  static void Describe(Type<MeshRenderer>& type);

  // An `index` beyond the list throws.
  /// The renderer's own copy of a material, made at the first call and freed with the renderer.
  /// Changing it changes this object alone.
  Material& material(int index = 0);
  /// The material that is shown, without making a copy. Null for an empty entry.
  Material* sharedMaterial(int index = 0) const;
  /// Shows a material that others may use too, and drops the own copy.
  void setSharedMaterial(Ref<Material> material, int index = 0);
  /// Shows a material made at run time, which becomes the own copy.
  void setOwnMaterial(std::unique_ptr<Material> material, int index = 0);

  Ref<Mesh> mesh;
  /// One for each slot of the mesh. A slot without one is not drawn.
  std::vector<MaterialSlot> materials;

 private:
  friend class Picture;

  void OnEnable() override;
  void OnDisable() override;

  size_t listIndex_ = 0;  ///< Its place among the picture's renderers.
};

}  // namespace engine

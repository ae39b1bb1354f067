/*
 * Keeps a shader with its named property values, and tells whether two materials can share a draw
 * call. The getters go through one lookup that falls back to a standard value, so reading a
 * property adds no entry. Comparing goes through a subset test run in both directions, which
 * passes over the main colour.
 */
#include "engine/picture/material.h"

#include <algorithm>

#include "engine/content/assets.h"
#include "engine/engine.h"
#include "engine/picture/texture.h"

namespace engine {
namespace {

template <class T>
T ValueOr(const Dictionary<T>& values, std::string_view key, T standard) {
  const T* value = values.Find(key);
  return value != nullptr ? *value : standard;
}

/// Whether `other` has every entry of `values`, the main colour aside.
template <class T>
bool IsWithin(const Dictionary<T>& values, const Dictionary<T>& other) {
  return std::all_of(values.begin(), values.end(), [&](const auto& entry) {
    // Skipped on whichever side has it, so a material that sets the main colour still matches one
    // that doesn't.
    if (entry.first == kBaseColor) return true;
    const T* match = other.Find(entry.first);
    return match != nullptr && *match == entry.second;
  });
}

// One direction isn't enough: {a: 1} is within {a: 1, b: 2}, but the second has an entry that the
// first lacks.
template <class T>
bool Alike(const Dictionary<T>& a, const Dictionary<T>& b) {
  return IsWithin(a, b) && IsWithin(b, a);
}

}  // namespace

void Material::Describe(Type<Material>& type) {
  type.Field("shader", &Material::shader)
      .Field("blend", &Material::blend)
      .Field("doubleSided", &Material::doubleSided)
      .Field("order", &Material::order)
      .Field("colors", &Material::colors)
      .Field("floats", &Material::floats)
      .Field("vectors", &Material::vectors)
      .Field("textures", &Material::textures);
}

// Shaders are compiled when first drawn with, which may be many levels into the game.
void Material::Check(const Node& node) const {
  // Only a shader that the node itself names is looked up, so that the failure points at that
  // entry.
  const std::optional<Node> named = node.Find("shader");
  const std::string file = "shaders/" + shader + ".glsl";
  if (named && !engine().content().Read(file)) named->Fail("there is no " + file);
}

Color Material::GetColor(std::string_view property) const {
  return ValueOr(colors, property, kWhite);
}

float Material::GetFloat(std::string_view property) const {
  return ValueOr(floats, property, 0.0f);
}

Vector4 Material::GetVector(std::string_view property) const {
  return ValueOr(vectors, property, Vector4(0));
}

Texture* Material::GetTexture(std::string_view property) const {
  return ValueOr(textures, property, Ref<Texture>()).get();
}

std::unique_ptr<Material> Material::Copy() const {
  auto copy = engine().assets().Make<Material>(name());
  TypeOf<Material>().Copy(this, copy.get(), Copying());
  return copy;
}

bool Material::DrawsLike(const Material& other) const {
  // The same object matches at once, without a walk through its dictionaries.
  return this == &other ||
         (shader == other.shader && blend == other.blend && doubleSided == other.doubleSided &&
          order == other.order && Alike(colors, other.colors) && Alike(floats, other.floats) &&
          Alike(vectors, other.vectors) && Alike(textures, other.textures));
}

}  // namespace engine

#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/asset.h"

namespace engine {

class Texture;

/// The property that holds a material's main colour.
inline constexpr std::string_view kBaseColor = "_BaseColor";

/// How a surface meets what is behind it.
enum class Blend { Opaque, Alpha, Additive };
constexpr auto MemberNames(Blend) { return std::array{"Opaque", "Alpha", "Additive"}; }

/// A shader and the values of its properties. A change shows on everything that uses the material.
class Material final : public Asset {
 public:
  static void Describe(Type<Material>& type);
  void Check(const Node& node) const;

  /// The main colour.
  Color color() const { return GetColor(kBaseColor); }
  void setColor(Color color) { SetColor(kBaseColor, color); }

  /// A property that was never set reads as white, zero or no texture.
  Color GetColor(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  Vector4 GetVector(std::string_view property) const;
  Texture* GetTexture(std::string_view property) const;
  void SetColor(std::string_view property, Color value) { colors[property] = value; }
  void SetFloat(std::string_view property, float value) { floats[property] = value; }
  void SetVector(std::string_view property, Vector4 value) { vectors[property] = value; }
  void SetTexture(std::string_view property, Ref<Texture> value) { textures[property] = value; }

  /// A material like this one as it is now, which then goes its own way.
  std::unique_ptr<Material> Copy() const;
  /// Differs from `other` in the main colour at most, so that one draw call serves both.
  bool DrawsLike(const Material& other) const;

  std::string shader = "lit";  ///< A file in shaders/, without ".glsl".
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  /// Among the opaque materials, and among the others, those of a higher order are drawn later.
  int order = 0;
  Dictionary<Color> colors;
  Dictionary<float> floats;
  Dictionary<Vector4> vectors;
  Dictionary<Ref<Texture>> textures;
};

}  // namespace engine

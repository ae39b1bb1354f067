#pragma once

#include "flow/engine_names.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace vaultrix {

/// Puts the floor's textures and its borders' colours into the shared materials, when created.
class TexturesManager final : public engine::Component {
 public:
  static void Describe(engine::Type<TexturesManager>& type);

  Ref<engine::Texture> floorAlbedoTexture;
  Ref<engine::Texture> floorNormalTexture;  ///< May be empty.
  float floorSmoothness = 0;
  Color borderColorA;
  Color borderColorB;
  Ref<engine::Material> floorSharedMaterial;
  Ref<engine::Material> horizontalBorderSharedMaterial;
  Ref<engine::Material> verticalBorderSharedMaterial;

 private:
  void OnCreate() override;
};

}  // namespace vaultrix

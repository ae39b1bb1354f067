/*
 * Copies the floor's look and the border colours from content fields into shared materials. This
 * happens once, at creation, so a later change to the fields doesn't reach the materials.
 */
#include "flow/zones/textures_manager.h"

#include "engine/picture/material.h"
#include "engine/picture/texture.h"

namespace vaultrix {

void TexturesManager::Describe(engine::Type<TexturesManager>& type) {
  type.Field("floorAlbedoTexture", &TexturesManager::floorAlbedoTexture)
      .Field("floorNormalTexture", &TexturesManager::floorNormalTexture)
      .Field("floorSmoothness", &TexturesManager::floorSmoothness)
      .Field("borderColorA", &TexturesManager::borderColorA)
      .Field("borderColorB", &TexturesManager::borderColorB)
      .Field("floorSharedMaterial", &TexturesManager::floorSharedMaterial)
      .Field("horizontalBorderSharedMaterial", &TexturesManager::horizontalBorderSharedMaterial)
      .Field("verticalBorderSharedMaterial", &TexturesManager::verticalBorderSharedMaterial);
}

void TexturesManager::OnCreate() {
  // All three materials must be set, as they are followed without a check.
  engine::Material& floor = *floorSharedMaterial;
  floor.SetTexture("_BaseTexture", floorAlbedoTexture);
  floor.SetFloat("_Smoothness", floorSmoothness);
  floor.SetTexture("_NormalTexture", floorNormalTexture);
  // The scale follows the texture: 1 when there is a normal texture, 0 when the field is empty.
  floor.SetFloat("_NormalScale", floorNormalTexture ? 1 : 0);

  // Both borders get the same pair of colours.
  for (const auto& border : {horizontalBorderSharedMaterial, verticalBorderSharedMaterial}) {
    border->SetColor("_ColorA", borderColorA);
    border->SetColor("_ColorB", borderColorB);
  }
}

}  // namespace vaultrix

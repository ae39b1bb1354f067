/*
 * Defines the channel family for a scene's path and name, and lists the fields that content can
 * set.
 */
#include "flow/toolkit/scene_field.h"

#include "channels/families/define_family.h"

TAVIK_DEFINE_FAMILY(vaultrix::SceneField);

namespace vaultrix {

void SceneField::Describe(engine::Type<SceneField>& type) {
  type.Field("sceneAsset", &SceneField::sceneAsset)
      .Field("scenePath", &SceneField::scenePath)
      .Field("sceneName", &SceneField::sceneName);
}

// Only the path counts: a field with a name but no path shows as missing.
std::string TextOf(const SceneField& field) {
  return field.scenePath.empty() ? TavikData::kMissingValue : field.scenePath;
}

void RegisterSceneFieldTypes(engine::TypeRegistry& types) {
  TavikData::RegisterFamily<SceneField>(types);
}

}  // namespace vaultrix

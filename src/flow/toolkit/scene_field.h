#pragma once

#include <string>

#include "channels/families/declare_family.h"
#include "engine/scene/scene.h"

namespace vaultrix {

/// Names a scene by its path and its name.
struct SceneField {
  static void Describe(engine::Type<SceneField>& type);

  const std::string& SceneName() const { return sceneName; }
  const std::string& ScenePath() const { return scenePath; }
  operator std::string() const { return scenePath; }
  friend bool operator==(const SceneField&, const SceneField&) = default;

  engine::SceneReference sceneAsset;  ///< For authoring tools; the game never reads it.
  std::string scenePath;
  std::string sceneName;
};

/// The field as logs show it.
std::string TextOf(const SceneField& field);

/// Lets content name `SceneFieldVar` and the rest of its family.
void RegisterSceneFieldTypes(engine::TypeRegistry& types);

}  // namespace vaultrix

TAVIK_DECLARE_FAMILY(SceneField, vaultrix::SceneField);

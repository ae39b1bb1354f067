#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "flow/plix_behavior.h"

namespace vaultrix {

/// Turns a level number into a loaded level scene and its environment, beside the main scene.
class LevelManager final : public PlixBehavior {
 public:
  using Callback = std::function<void()>;

  static void Describe(engine::Type<LevelManager>& type);

  /// These replace the loaded level after `delay` scaled seconds, and call `callback` just before
  /// `onLevelLoaded`. While a load is under way they do nothing.
  void LoadLevel(int levelNumber, Callback callback = {}, float delay = 0);
  void LoadLevel(const SceneReference& scene, Callback callback = {}, float delay = 0);
  void LoadLevel(std::string_view scenePath, Callback callback = {}, float delay = 0);

  /// Loads the level of the current number, once the view has had time to cover the old one.
  void LoadingMenu();
  void NextLevel(Callback callback = {});
  void PreviousLevel(Callback callback = {});
  void UnloadAllLevels();

  /// The onboarding levels, then the looping ones in their current order.
  std::vector<SceneReference> GetLevels() const;
  bool IsLevelScene(const Scene& scene) const;
  /// Nothing for a scene that is neither the main scene nor a level.
  std::optional<SceneReference> GetSceneReference(const Scene& scene) const;
  /// -1 for a scene that is no level.
  int GetLevelNumber(const Scene& scene) const;
  bool IsEnvironmentScene(const Scene& scene) const;
  bool IsLevelFromOtherList(const Scene& scene) const;
  bool IsSceneLoaded(const SceneReference& scene) const;
  /// Its path is the bare name of a scene of the content other than the start-up scene.
  bool IsBuildScene(const SceneReference& scene) const;

  SceneReference currentScene;  ///< The level loaded last; the next load unloads it.
  /// The loads started last. They stay set once they are done.
  engine::SceneOperationPtr currentLevelLoading;
  engine::SceneOperationPtr currentEnvironmentLoading;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void OnMainMenu();
  void LoadNextLevel() { NextLevel(); }
  void LoadPreviousLevel() { PreviousLevel(); }
  void AdoptOpenLevel();
  void ShuffleLevels();
  Routine Load(SceneReference scene, Callback callback, float delay);
  Routine Unload(std::string scenePath);
  void LoadEnvironment();
  SceneReference EnvironmentOfLevel() const;
  bool IsMainScene(const Scene& scene) const;
  LevelList* OtherListOf(const Scene& scene) const;

  bool _firstLoad = true;  ///< The first `onMainMenu` has not come yet.
};

}  // namespace vaultrix

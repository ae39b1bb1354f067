#pragma once

#include <vector>

#include "flow/engine_names.h"

namespace vaultrix {

/// Which run of `levelsPerBlock` consecutive levels holds that level, counted from 0.
inline int BlockOfLevel(int levelNumber, int levelsPerBlock) {
  return levelNumber < 1 ? 0 : (levelNumber - 1) / levelsPerBlock;
}

/// Which scenes make up the game, and in which order they are played.
class LevelList final : public engine::Asset {
 public:
  static void Describe(engine::Type<LevelList>& type);

  /// The onboarding levels, then the looping ones in their current order.
  std::vector<SceneReference> levels() const;
  /// The place in `levels()` of the scene at `path`, counted from 1; -1 when it is no level.
  int NumberOf(std::string_view path) const;

  SceneReference mainScene;
  std::vector<SceneReference> onboardingLevels;  ///< Played once, in this order.
  bool shuffle = false;                          ///< Each install has its own order for each loop.
  bool shuffleFirstLoop = false;
  bool shuffleInEditor = false;
  int loopCount = 0;                          ///< Kept up to date by the game manager.
  std::vector<SceneReference> loopingLevels;  ///< Played in turn for ever; the shuffle rewrites it.
  int levelsPerEnvironment = 5;
  SceneReference forcedEnvironment;  ///< When set, every level has this environment.
  std::vector<SceneReference> environmentScenes;
  /// The authored order of `loopingLevels`. Content may leave it out.
  std::vector<SceneReference> _initialLoopingLevels;

 private:
  void OnEnable() override;
};

}  // namespace vaultrix

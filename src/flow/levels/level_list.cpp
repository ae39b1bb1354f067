/*
 * Joins the onboarding and looping levels into one numbered sequence, and sets the authored
 * looping order aside before a shuffle can rewrite it.
 */
#include "flow/levels/level_list.h"

#include <algorithm>

namespace vaultrix {

void LevelList::Describe(engine::Type<LevelList>& type) {
  type.Field("mainScene", &LevelList::mainScene)
      .Field("onboardingLevels", &LevelList::onboardingLevels)
      .Field("shuffle", &LevelList::shuffle)
      .Field("shuffleFirstLoop", &LevelList::shuffleFirstLoop)
      .Field("shuffleInEditor", &LevelList::shuffleInEditor)
      .Field("loopingLevels", &LevelList::loopingLevels)
      .Field("levelsPerEnvironment", &LevelList::levelsPerEnvironment)
      .Field("forcedEnvironment", &LevelList::forcedEnvironment)
      .Field("environmentScenes", &LevelList::environmentScenes)
      .Field("_initialLoopingLevels", &LevelList::_initialLoopingLevels);
}

void LevelList::OnEnable() {
  // Copied only while empty, because a later enable could find `loopingLevels` already shuffled.
  if (_initialLoopingLevels.empty()) _initialLoopingLevels = loopingLevels;
}

std::vector<SceneReference> LevelList::levels() const {
  std::vector<SceneReference> all = onboardingLevels;
  all.insert(all.end(), loopingLevels.begin(), loopingLevels.end());
  return all;
}

// With 3 onboarding levels, the second looping one is number 5. A scene listed twice gets its
// first place, and a shuffle changes the numbers of the looping levels.
int LevelList::NumberOf(std::string_view path) const {
  const std::vector<SceneReference> all = levels();
  const auto found = std::ranges::find(all, path, &SceneReference::scenePath);
  return found == all.end() ? -1 : static_cast<int>(found - all.begin()) + 1;
}

}  // namespace vaultrix

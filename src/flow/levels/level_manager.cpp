/*
 * Swaps level scenes in and out beside the main scene. The LoadLevel overloads, NextLevel,
 * PreviousLevel and LoadingMenu all lead to the Load routine, which unloads the old level, picks
 * an environment from the level number stored in gameData, loads both and dispatches
 * onLevelLoaded. The isLoadingLevel flag, raised and lowered in Load and tested by each LoadLevel,
 * keeps loads from overlapping. A shuffled list has its looping levels reordered in place before a
 * number is turned into a scene. In the editor a level that is already open is adopted instead of
 * loaded.
 */
#include "flow/levels/level_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/content/assets.h"
#include "engine/services/settings_store.h"
#include "flow/game_manager.h"
#include "flow/levels/level_list.h"
#include "flow/toolkit/plix_extensions.h"
#include "flow/toolkit/saturating.h"

namespace vaultrix {
namespace {

// Scaled seconds that the old level stays in place after LoadingMenu is called.
constexpr float kMenuLoadDelay = 0.5f;

/// The product wraps round on overflow.
int SeedOfLoop(int installSeed, int loopCount) {
  // Unsigned arithmetic gives the wrap, since signed overflow is undefined. The 1 added keeps loop
  // 0 from turning every install seed into 0: seed 7 gives 7 in loop 0 and 21 in loop 2.
  return static_cast<int>(static_cast<std::uint32_t>(installSeed) *
                          (static_cast<std::uint32_t>(loopCount) + 1));
}

}  // namespace

// The next and previous actions bind the wrappers without parameters, because a member pointer
// does not carry the default callback argument of NextLevel and PreviousLevel.
void LevelManager::Describe(engine::Type<LevelManager>& type) {
  type.Base<PlixBehavior>()
      .Field("currentScene", &LevelManager::currentScene)
      .Action("LoadingMenu", &LevelManager::LoadingMenu)
      .Action("NextLevel", &LevelManager::LoadNextLevel)
      .Action("PreviousLevel", &LevelManager::LoadPreviousLevel)
      .Action("UnloadAllLevels", &LevelManager::UnloadAllLevels);
}

void LevelManager::OnCreate() {
  gameData->onMainMenu.BindListener({this, &LevelManager::OnMainMenu});
  if (engine().inEditor()) AdoptOpenLevel();
}

// An adopted level has not gone through Load, so its onLevelLoaded is sent from here.
void LevelManager::OnFirstFrame() {
  if (!currentScene.empty()) gameData->onLevelLoaded.Dispatch();
}

void LevelManager::OnDestroy() {
  LevelList* list = gameData->levels.get();
  // The shuffle writes into the list itself, so the initial order is put back. An empty initial
  // order is skipped, as copying it would wipe the levels.
  if (list != nullptr && list->shuffle && !list->_initialLoopingLevels.empty()) {
    list->loopingLevels = list->_initialLoopingLevels;
  }
}

void LevelManager::AdoptOpenLevel() {
  for (const Scene* scene : engine().scenes().loaded()) {
    // The list is switched first because the calls below look the scene up in gameData->levels. If
    // several levels are open, the last one visited becomes the current one.
    if (LevelList* other = OtherListOf(*scene)) gameData->levels = other;
    if (!IsLevelScene(*scene)) continue;
    currentScene = SceneReference::To(scene->path());
    gameData->levelCurrentScene.setValue(currentScene);
    gameData->levelNumber.setValue(GetLevelNumber(*scene));
  }
}

void LevelManager::OnMainMenu() {
  // Clears the flag and returns its old value, so later visits to the main menu stop here.
  if (!std::exchange(_firstLoad, false)) return;
  // No level would load, now or at any later start.
  if (const int stored = gameData->levelNumber.value(); stored < 1) {
    LogError(fmt::format("LevelManager - The stored level number {} is replaced by 1", stored));
    gameData->levelNumber.setValue(1);
  }
  // LoadLevel shuffles too; this call covers the case where a level is already open and no load
  // follows.
  ShuffleLevels();
  if (currentScene.empty()) LoadLevel(gameData->levelNumber.value());
}

// Safe to repeat within a loop: the draw starts from the initial order and its seed changes only
// with the install seed or the loop count, so the same order comes out again.
void LevelManager::ShuffleLevels() {
  LevelList* list = gameData->levels.get();
  if (list == nullptr || !list->shuffle) return;
  if (engine().inEditor() && !list->shuffleInEditor) return;

  // Runs before both reads of a loop count below.
  if (GameManager* manager = nullptr; gameData->TryGetManager(manager)) manager->SetLoopCount();
  // Without shuffleFirstLoop, loop 0 keeps the order the list already has.
  if (!list->shuffleFirstLoop && list->loopCount == 0) return;
  const int seed = SeedOfLoop(engine().settings().GetInt(GameManager::kShuffleSeedKey),
                              gameData->levelsLoopCount.value());
  PlixExtensions::Shuffle(engine(), list->loopingLevels, list->_initialLoopingLevels, seed);
}

void LevelManager::LoadLevel(int levelNumber, Callback callback, float delay) {
  if (gameData->isLoadingLevel.value()) return;
  ShuffleLevels();
  // Must precede the cast below, where 0 - 1 would become a huge index.
  if (levelNumber < 1) {
    LogError(fmt::format("LevelManager - Level number is negative or zero: {}", levelNumber));
    return;
  }

  const auto& onboarding = gameData->levels->onboardingLevels;
  const auto& looping = gameData->levels->loopingLevels;
  const auto index = static_cast<size_t>(levelNumber - 1);
  const bool loops = index >= onboarding.size();
  // Also keeps the modulo below from dividing by zero. Onboarding levels still load when there are
  // no looping ones.
  if (loops && looping.empty()) {
    LogWarning("LevelManager - Levels list is empty");
    return;
  }
  // Numbers past the onboarding levels go round the looping ones. With 3 onboarding and 4 looping
  // levels, number 9 has index 8, and (8 - 3) % 4 = 1 picks the second looping level.
  const SceneReference& scene =
      loops ? looping[(index - onboarding.size()) % looping.size()] : onboarding[index];
  if (scene.empty()) {
    LogError(
        fmt::format("LevelManager - SceneReference is empty with levelNumber: {}", levelNumber));
    return;
  }
  Start(Load(scene, std::move(callback), delay));
}

void LevelManager::LoadLevel(const SceneReference& scene, Callback callback, float delay) {
  if (gameData->isLoadingLevel.value()) return;
  if (scene.empty()) {
    LogError("LevelManager - SceneReference is empty");
    return;
  }
  // A scene outside the list is only logged and still loads, whereas the overload that takes a
  // path refuses it.
  if (gameData->levels->NumberOf(scene.scenePath) == -1) {
    LogInfo("LevelManager - Level not found but the scene is loaded: " + scene.scenePath);
  }
  Start(Load(scene, std::move(callback), delay));
}

void LevelManager::LoadLevel(std::string_view scenePath, Callback callback, float delay) {
  if (gameData->isLoadingLevel.value()) return;
  if (gameData->levels->NumberOf(scenePath) == -1) {
    LogInfo(fmt::format("LevelManager - Scene path is not valid: {}", scenePath));
    return;
  }
  Start(Load(SceneReference::To(std::string(scenePath)), std::move(callback), delay));
}

void LevelManager::LoadingMenu() { LoadLevel(gameData->levelNumber.value(), {}, kMenuLoadDelay); }

void LevelManager::NextLevel(Callback callback) {
  // Stored before the load, because EnvironmentOfLevel reads the number from gameData and not from
  // the argument.
  AddTo(gameData->levelNumber, 1);
  LoadLevel(gameData->levelNumber.value(), std::move(callback));
}

void LevelManager::PreviousLevel(Callback callback) {
  // Stops at level 1: 5 becomes 4, while 2 and 1 both become 1.
  gameData->levelNumber.setValue(std::max(gameData->levelNumber.value(), 2) - 1);
  LoadLevel(gameData->levelNumber.value(), std::move(callback));
}

// The main scene stays, and currentScene keeps its value. Once that scene is gone, the Unload in
// the next Load finds nothing and returns.
void LevelManager::UnloadAllLevels() {
  for (const Scene* scene : engine().scenes().loaded()) {
    if (IsLevelScene(*scene)) Start(Unload(scene->path()));
  }
}

// The parameters are taken by value because the routine outlives its caller's arguments; a
// reference into loopingLevels would change with the next shuffle.
Routine LevelManager::Load(SceneReference scene, Callback callback, float delay) {
  if (scene.empty()) {
    LogError("LevelManager - Scene name is invalid: ");
    co_return;
  }
  // Raised before the first wait, so that calls to LoadLevel during the waits are turned away.
  gameData->isLoadingLevel.setValue(true);
  if (delay != 0) co_await Seconds(delay);
  // The old level is gone before the new one starts to load. On a first load the path is empty and
  // Unload returns at once.
  Routine unloading = Unload(currentScene.scenePath);
  co_await std::move(unloading);

  // Both loads are started before either is awaited, so they can overlap. The environment
  // operation is null until a first environment is loaded, and may date from an earlier level.
  LoadEnvironment();
  currentLevelLoading = engine().scenes().Load(scene.scenePath);
  if (currentEnvironmentLoading) co_await Finished(*currentEnvironmentLoading);
  co_await Finished(*currentLevelLoading);

  // The order matters: the callback already sees the new currentScene but cannot start another
  // load, as the flag is still up. Listeners of onLevelLoaded can, because the flag is lowered
  // before the dispatch.
  currentScene = scene;
  gameData->levelCurrentScene.setValue(currentScene);
  if (callback) callback();
  gameData->isLoadingLevel.setValue(false);
  gameData->onLevelLoaded.Dispatch();
}

Routine LevelManager::Unload(std::string scenePath) {
  Scene* scene = scenePath.empty() ? nullptr : engine().scenes().FindByPath(scenePath);
  if (scene == nullptr) co_return;
  const engine::SceneOperationPtr unloading = engine().scenes().Unload(*scene);
  co_await Finished(*unloading);
}

void LevelManager::LoadEnvironment() {
  const SceneReference next = EnvironmentOfLevel();
  // Levels that share an environment keep the loaded one, and an empty choice leaves the present
  // one alone.
  if (next.empty() || IsSceneLoaded(next)) return;

  const SceneReference previous = gameData->environmentCurrentScene.value();
  if (!previous.empty()) {
    LogInfo("gameData.environmentCurrentScene.valu: " + previous.scenePath);
    // Started without being awaited, so the new environment does not wait for the old one to go.
    Start(Unload(previous.scenePath));
  }
  gameData->environmentCurrentScene.setValue(next);
  currentEnvironmentLoading = engine().scenes().Load(next.scenePath);
}

// A forced environment wins over the block rule, but only while environmentScenes has entries,
// since that is tested first.
SceneReference LevelManager::EnvironmentOfLevel() const {
  const LevelList* list = gameData->levels.get();
  if (list == nullptr || list->environmentScenes.empty()) return {};
  if (!list->forcedEnvironment.empty()) return list->forcedEnvironment;
  if (list->levelsPerEnvironment <= 0) {
    LogError("LevelManager - levelsPerEnvironment must be positive");
    return {};
  }
  const int block = BlockOfLevel(gameData->levelNumber.value(), list->levelsPerEnvironment);
  // Blocks go round the scenes: with 3 scenes, block 4 uses index 1.
  return list->environmentScenes[static_cast<size_t>(block) % list->environmentScenes.size()];
}

std::vector<SceneReference> LevelManager::GetLevels() const { return gameData->levels->levels(); }

bool LevelManager::IsMainScene(const Scene& scene) const {
  return scene.path() == gameData->levels->mainScene.scenePath;
}

bool LevelManager::IsLevelScene(const Scene& scene) const {
  // The main scene is ruled out even if a list names it.
  return !IsMainScene(scene) && GetLevelNumber(scene) != -1;
}

std::optional<SceneReference> LevelManager::GetSceneReference(const Scene& scene) const {
  if (!IsMainScene(scene) && !IsLevelScene(scene)) return std::nullopt;
  return SceneReference::To(scene.path());
}

int LevelManager::GetLevelNumber(const Scene& scene) const {
  return gameData->levels->NumberOf(scene.path());
}

bool LevelManager::IsEnvironmentScene(const Scene& scene) const {
  return !IsMainScene(scene) && std::ranges::count(gameData->levels->environmentScenes,
                                                   scene.path(), &SceneReference::scenePath) > 0;
}

bool LevelManager::IsLevelFromOtherList(const Scene& scene) const {
  return OtherListOf(scene) != nullptr;
}

LevelList* LevelManager::OtherListOf(const Scene& scene) const {
  if (IsMainScene(scene)) return nullptr;
  // Returns the first match among the LevelList assets, leaving out the list in use.
  for (LevelList* list : engine().assets().FindAll<LevelList>()) {
    if (list != gameData->levels.get() && list->NumberOf(scene.path()) != -1) return list;
  }
  return nullptr;
}

bool LevelManager::IsSceneLoaded(const SceneReference& scene) const {
  return engine().scenes().FindByPath(scene.scenePath) != nullptr;
}

bool LevelManager::IsBuildScene(const SceneReference& scene) const {
  const std::vector<SceneReference>& all = engine().scenes().buildScenes();
  // The empty test comes first because begin() + 1 is not valid on an empty vector.
  return !all.empty() && std::ranges::count(all.begin() + 1, all.end(), scene.scenePath,
                                            &SceneReference::sceneName) > 0;
}

}  // namespace vaultrix

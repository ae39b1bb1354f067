/*
 * Takes a level from start to result and writes each step into the shared `gameData`, whose events
 * tell the rest of the game. `StartLevel` clears the three flags that later calls test;
 * `LevelSucceeded` raises the level number and `LevelEndingComplete` then counts the win and pays
 * the bonus, while `LevelFail` ends a race not yet won. What a scene has reached goes into the
 * settings store and is reported when a next level starts.
 */
#include "flow/game_manager.h"

#include "engine/services/settings_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/interface.h"
#include "flow/analytics/analytics.h"
#include "flow/levels/level_list.h"
#include "flow/runner.h"
#include "flow/toolkit/saturating.h"

namespace vaultrix {
namespace {

constexpr int kTweenCapacity = 500;
constexpr int kSequenceCapacity = 50;
constexpr int kFrameRate = 60;
constexpr int kShuffleSeeds = 1'000'000;
constexpr int kFirstComboLevel = 3;
constexpr float kSimulatedLoadDelay = 0.1f;
constexpr std::string_view kStartUpScene = "Splash";
/// Holds the scene name of the level last won or skipped.
constexpr std::string_view kPassedLevelKey = "PreviousLevelCompletion";

}  // namespace

void GameManager::Describe(engine::Type<GameManager>& type) {
  type.Base<PlixBehavior>()
      .Field("SimulateOnLevelLoadedInEditor", &GameManager::SimulateOnLevelLoadedInEditor)
      .Action("StartLevel", &GameManager::StartLevel)
      .Action("LevelComplete", &GameManager::LevelComplete)
      .Action("RestartLevel", &GameManager::RestartLevel)
      .Action("SkipLevel", &GameManager::SkipLevel)
      .Action("MainMenu", &GameManager::MainMenu)
      .Action("ManualOnLevelLoaded", &GameManager::ManualOnLevelLoaded);
}

void GameManager::OnCreate() {
  engine().ui().setIgnoreTimeScale(true);
  engine().tweens().Reserve(kTweenCapacity, kSequenceCapacity);
  engine().time().setTargetFrameRate(kFrameRate);
  gameData->gameInstance = {};
  _previousLevelNumber = gameData->levelNumber.value();

  engine::SettingsStore& settings = engine().settings();
  // Drawn once and then kept, since another seed would give this install another order of levels.
  if (!settings.Has(kShuffleSeedKey)) {
    settings.SetInt(kShuffleSeedKey, engine().random().Below(0, kShuffleSeeds));
  }
}

void GameManager::OnFrame() {
  // A won race stays `Playing` until its ending is over, so the ending section counts in the
  // duration.
  if (gameData->gameState.value() != GameState::Playing) return;
  gameData->levelDuration.setValue(gameData->levelDuration.value() + CountedFrameTime());
}

void GameManager::StartLevel() {
  GameData& game = *gameData;
  alreadyFinished = alreadyFailed = alreadyCompleted = false;
  game.levelDuration.setValue(0);
  game.diamondsLevelNumber.setValue(0);
  game.diamondsMultiplicator.setValue(1);
  // False on levels 1 and 2, true from 3 on.
  game.doCombo.setValue(game.levelNumber.value() >= kFirstComboLevel);
  game.gameState.setValue(GameState::Playing);
  game.onLevelStart.Dispatch();

  _previousLevelNumber = game.levelNumber.value();
  SetLoopCount();
  if (auto* analytics = game.GetManager<Analytics>()) {
    analytics->LevelStarted(game.levelNumber.value());
  }
  ReportLevelStatus();
}

// A win is reported one start late. Starting scene A for the first time stores 0 for it; winning
// it only puts its name under `kPassedLevelKey`. The next start finds A still at 0 and reports 2,
// and later starts find 2 and do not report it again.
void GameManager::ReportLevelStatus() {
  engine::SettingsStore& settings = engine().settings();
  const auto report = [&](const std::string& sceneName, int status) {
    settings.SetInt(sceneName, status);
    OnLevelCompletion.Dispatch(sceneName, status);
  };

  if (settings.Has(kPassedLevelKey)) {
    const std::string passed = settings.GetString(kPassedLevelKey);
    if (settings.GetInt(passed) == kFirstStarted) report(passed, kCompleted);
  }
  const std::string current = gameData->levelCurrentScene.value().sceneName;
  if (!current.empty() && !settings.Has(current)) report(current, kFirstStarted);
}

// After a death or an earlier win in the same level this does nothing, so it raises the number
// once at most.
void GameManager::LevelSucceeded() {
  if (alreadyFinished || alreadyFailed) return;
  alreadyFinished = true;
  gameData->gameInstance.consecutiveFailed = 0;
  RememberLevelPassed();
  AddTo(gameData->levelNumber, 1);
  KillBot();
}

void GameManager::LevelEndingComplete() {
  if (alreadyFailed || alreadyCompleted) return;
  GameData& game = *gameData;
  alreadyFinished = alreadyCompleted = true;
  game.gameState.setValue(GameState::Menu);
  AddTo(game.winCount, 1);
  game.onLevelComplete.Dispatch();
  game.onLevelEnd.Dispatch();
  // Paid before the analytics record, so that the diamonds in it include the bonus.
  MultiplicatorBonus();
  if (auto* analytics = game.GetManager<Analytics>()) {
    // The number went up when the race was won.
    analytics->LevelEnded(game.levelNumber.value() - 1, true, game.diamondsLevelNumber.value());
  }
}

void GameManager::LevelFail() {
  if (alreadyFailed) return;
  // `LevelEndingComplete` has its own guard, so a death after the ending does not count or pay the
  // win again.
  if (alreadyFinished) return LevelEndingComplete();

  GameData& game = *gameData;
  alreadyFailed = true;
  ++game.gameInstance.consecutiveFailed;
  AddTo(game.failCount, 1);
  game.gameState.setValue(GameState::Menu);
  if (auto* analytics = game.GetManager<Analytics>()) {
    analytics->LevelEnded(game.levelNumber.value(), false, game.diamondsLevelNumber.value());
  }
  game.onLevelFail.Dispatch();
  game.onLevelEnd.Dispatch();
}

// Here `onLevelComplete` goes out before the level number rises; on the path with an ending,
// `LevelSucceeded` has raised it by then.
void GameManager::LevelComplete() {
  GameData& game = *gameData;
  RememberLevelPassed();
  KillBot();
  game.gameState.setValue(GameState::Menu);
  game.onLevelComplete.Dispatch();
  game.onLevelEnd.Dispatch();
  AddTo(game.winCount, 1);
  AddTo(game.levelNumber, 1);
  MultiplicatorBonus();
}

// Winning level 7 makes the number 8, and this puts it back to 7; after a failure the number is
// still 7 and stays so.
void GameManager::RestartLevel() { gameData->levelNumber.setValue(_previousLevelNumber); }

void GameManager::SkipLevel() {
  gameData->gameInstance.consecutiveFailed = 0;
  RememberLevelPassed();
  AddTo(gameData->levelNumber, 1);
}

void GameManager::MainMenu() {
  gameData->gameState.setValue(GameState::Menu);
  SetLoopCount();
  if (auto* analytics = gameData->GetManager<Analytics>()) analytics->SendGlobalScore();
  gameData->onMainMenu.Dispatch();
  // While it is showing, the start-up scene announces the start itself.
  if (engine().scenes().FindByName(kStartUpScene) == nullptr) gameData->onGameStart.Dispatch();
}

void GameManager::SetLoopCount() {
  LevelList* list = gameData->levels.get();
  if (list == nullptr) return;
  // `BlockOfLevel` divides by the size of this list, so an empty one must stop here.
  if (list->loopingLevels.empty()) {
    LogError("GameManager - The level list has no looping levels");
    return;
  }
  // With 10 looping levels, level 10 gives 0 and level 11 gives 1.
  list->loopCount =
      BlockOfLevel(gameData->levelNumber.value(), static_cast<int>(list->loopingLevels.size()));
  gameData->levelsLoopCount.setValue(list->loopCount);
}

void GameManager::ManualOnLevelLoaded() {
  if (!SimulateOnLevelLoadedInEditor) return;
  engine()
      .tweens()
      .After(*this, kSimulatedLoadDelay, [this] { gameData->onLevelLoaded.Dispatch(); })
      .Unscaled();
}

void GameManager::RememberLevelPassed() {
  const std::string sceneName = gameData->levelCurrentScene.value().sceneName;
  if (!sceneName.empty()) engine().settings().SetString(kPassedLevelKey, sceneName);
}

void GameManager::KillBot() {
  if (Runner* bot = gameData->botRunner()) bot->Death();
}

// With 12 diamonds taken and a multiplier of 3 the bonus is 24: the balance gains 24 and the
// level's count becomes 36. A multiplier of 1 adds 0, and a lower one leaves both alone.
void GameManager::MultiplicatorBonus() {
  const int multiplier = gameData->diamondsMultiplicator.value();
  if (multiplier < 1) return;
  const int bonus = SaturatingProduct(gameData->diamondsLevelNumber.value(), multiplier - 1);
  AddTo(gameData->diamondsNumber, bonus);
  AddTo(gameData->diamondsLevelNumber, bonus);
}

}  // namespace vaultrix

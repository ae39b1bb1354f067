#pragma once

#include <string>
#include <string_view>

#include "flow/plix_behavior.h"

namespace vaultrix {

/// The state machine of a level: start, race won, ending, failure and the way back to the menu. It
/// also keeps the level's clock and pays the diamond multiplier.
class GameManager final : public PlixBehavior {
 public:
  static void Describe(engine::Type<GameManager>& type);

  /// Where the settings keep the number that gives this install its order of levels.
  static constexpr std::string_view kShuffleSeedKey = "ShuffleSeed";
  /// What `OnLevelCompletion` reports of a level scene; also stored under the scene's name.
  static constexpr int kFirstStarted = 0;
  static constexpr int kCompleted = 2;

  void StartLevel();
  /// The player won the race. Play goes on into the ending section.
  void LevelSucceeded();
  /// The ending section is over. A started level completes once.
  void LevelEndingComplete();
  /// The player died. After a won race this completes the level instead.
  void LevelFail();
  /// A win in one step, for a level without an ending section.
  void LevelComplete();
  /// These two only change the level number: the next menu load brings the level.
  void RestartLevel();
  void SkipLevel();
  void MainMenu();
  /// Works out how often the looping levels have been played through.
  void SetLoopCount();
  /// Lets a level that was opened on its own behave as if it had been loaded.
  void ManualOnLevelLoaded();

  /// Told a level scene's name and its new status, as a level starts.
  engine::Relay<std::string, int> OnLevelCompletion;
  bool SimulateOnLevelLoadedInEditor = false;  ///< Enables `ManualOnLevelLoaded`.

 private:
  void OnCreate() override;
  void OnFrame() override;

  void ReportLevelStatus();
  void RememberLevelPassed();
  void KillBot();
  void MultiplicatorBonus();

  int _previousLevelNumber = 0;  ///< The level last started.
  bool alreadyFinished = false;
  bool alreadyFailed = false;
  bool alreadyCompleted = false;  ///< The win has been counted and paid.
};

}  // namespace vaultrix

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "flow/analytics/level_analytics.h"
#include "flow/plix_behavior.h"

namespace vaultrix {

/// Reports the game to the two analytics services, and records each level so that a lost one, or a
/// win after losses, can be uploaded as a replay.
class Analytics final : public PlixBehavior {
 public:
  static void Describe(engine::Type<Analytics>& type);
  void Check(const engine::Node& node) const;

  /// `levelID` is the level's number, and `levelScore` the diamonds that it gave.
  void LevelStarted(int levelID);
  void LevelEnded(int levelID, bool levelCompleted, int levelScore);
  /// Reports the diamond balance, once per level number.
  void SendGlobalScore();
  void UpgradeBought(std::string_view upgradeName, int upgradeLevel);
  void HoldingJumpsUsed(int levelHoldingJumpCount);
  void GoldenSnitch(bool taken);
  /// Notes that the computer runner crossed the finish line first, at `botPos`.
  void AddTouchDataBot(Vector3 botPos);

  /// Whole days since the first run; never below 0.
  int GetRetentionDay();
  /// The date and time of the first run, in the culture's general form.
  std::string GetFirstOpen();

  std::optional<LevelAnalytics> currentReplay;  ///< Being replayed; each level's end clears it.
  /// In the editor, count the retention day from `ForcedFakedStoredDateTime`.
  bool ForceManualDateTimeString = false;
  std::string ForcedFakedStoredDateTime;
  int PlaytimePalierInSeconds = 600;           ///< Length of one reported step of play time.
  bool ReverseCollectableTrampolines = false;  ///< For the trampolines to read.

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void OnLevelCompletion(const std::string& levelName, int status);
  void OnLevelEnd();
  void CheckRetention();
  /// Stores and gives a first-run date in place of one that can't be read.
  engine::DateTime ReplaceFirstOpen();

  /// Sends the design event `family:Testing:detail`.
  void Send(std::string_view family, std::string_view detail,
            std::optional<float> number = std::nullopt) const;
  /// The name of the level's scene, without spaces.
  std::string SceneName() const;

  void SendLevelAnalytics(const LevelAnalytics& record, std::string_view status);
  Routine SendReplay(std::string fileName);

  float _totalTime = 0;                          ///< Seconds spent in levels since the install.
  std::optional<LevelAnalytics> levelAnalytics;  ///< Of the current level, or else the last.
  int lastTouchDown = 0;
  int touchDown = 0;
  bool firstOpenOneLog = false;
};

}  // namespace vaultrix

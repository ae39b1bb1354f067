#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "flow/plix_behavior.h"

namespace engine {
class Canvas;
class Image;
class Label;
class Navigation;
class Rect;
}  // namespace engine

namespace vaultrix {

class DivisionRank;
class PlayerRank;

/// The ladder between levels. Each race won moves the player one row up a table of made-up
/// opponents; passing its top completes a division and adds to a reward that can be collected once
/// a day, which starts the ladder again. Its rows and badges are its descendants.
class RankPanel final : public PlixBehavior {
 public:
  static void Describe(engine::Type<RankPanel>& type);

  /// For when the ladder's view appears: shows what the last level changed, or the reward if that
  /// is due. After a level without an opponent it passes straight on to the menu.
  void Show();
  void CollectReward();

  int divisionIndex = 0;
  int playerIndex = 0;  ///< The player's row; 0 is the top.
  int winCount = 0;     ///< Races won since the last collect.
  int currentReward = 0;
  int startingLevelNumber = 1;  ///< Earlier levels don't count.
  Ref<engine::Label> rewardTitle;
  Ref<engine::Label> rewardText;
  Ref<engine::Label> rewardRemainingText;
  Ref<engine::Image> rewardRemainingCircle;
  int initialReward = 100;
  float rewardFactor = 1.5f;              ///< Growth of the reward from division to division.
  std::vector<std::string> rewardTitles;  ///< By the weekday of the reward, Sunday first.
  Ref<SceneObject> nextButton;
  Ref<SceneObject> collectButton;
  Ref<SceneObject> leaderboardPanel;
  Ref<engine::Rect> rewardPanel;
  float rewardPanelCollectY = -327;
  Ref<Template> diamondTemplate;
  Vector2 randomOffset{0};  ///< The spread of a division's flying diamonds, in pixels.
  /// Seconds: from 0 to 1 it staggers those diamonds, and at their number it times the text.
  engine::Curve delay;
  Ref<SceneObject> divisionUpText;
  float animationDelay = 0.5f;
  float animationDuration = 0.5f;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnWinCountChange();
  void OnLevelLoaded();

  int rowCount() const { return static_cast<int>(_playerRanks.size()); }
  int badgeCount() const { return static_cast<int>(_divisionRanks.size()); }
  bool IsMaxRank() const;
  bool IsDivisionUp() const;
  int GetDivisionIndex() const;
  int GetPlayerIndex() const;
  void SetWinCount(int count);

  // The table: rank_panel_table.cpp
  void InitPlayerRanks();
  void MovePlayerToIndex(int index);
  void SetPlayerPositionText(PlayerRank& row, int position);
  void PlaceRows();
  void SetRandomValues(bool reset);
  void ShowPlayerRanks();
  void MoveRow(int position);
  void SlideInNewTable();

  // The badges: rank_panel_divisions.cpp
  void InitDivisionRanks();
  /// Shows a badge as it looks from `division`; a completed one adds to the pending reward, once.
  void UpdateBadge(int index, int division, int reward);
  void UpdateBadges(int division);
  /// The anchored x of the badges' container that puts the current badge in the middle.
  float CentredBadgesX() const;
  Routine ShowDivisionRanks();
  void FlashDivisionUpText();
  void GetDivisionReward(DivisionRank& badge);
  void SpawnDiamonds(int count, Vector3 startPosition, Vector3 endPosition);

  // The reward: rank_panel_reward.cpp
  engine::DateTime GetNextRewardTime();
  engine::TimeSpan GetNextRewardRemainingTime();
  void SetNewRewardTime();
  engine::DateTime StartRewardTimer();
  void UpdateTitle();
  void CountCompletedDivisions();
  void ShowCollect();
  void HideCollect();
  void MoveRewardPanel(float y);
  void ResetRanks();

  std::vector<Ref<PlayerRank>> _playerRanks;  ///< From the top row down.
  std::vector<Ref<DivisionRank>> _divisionRanks;
  std::vector<float> _yPositions;  ///< Where each position of `_playerRanks` is drawn.
  Ref<PlayerRank> _player;
  Ref<engine::Rect> _playerRanksParent;
  Ref<engine::Rect> _divisionRanksParent;
  Ref<DivisionRank> _currentDivisionRank;
  int _previousDivisionIndex = 0;  ///< At the last display.
  std::optional<engine::DateTime> _nextRewardTime;
  int _previousWinCount = 0;  ///< The game's count of all wins, as last heard.
  Ref<engine::Canvas> _canvas;
  Ref<engine::Navigation> _navigationController;
  float _rewardPanelInitialY = 0;
};

}  // namespace vaultrix

/*
 * Keeps the ladder's state and decides what its view shows. Everything is derived from winCount,
 * which is saved on each change: dividing it by the number of rows gives the division, and the
 * remainder gives the player's row. OnCreate loads it and sets up table, badges and title; wins
 * heard later only change the count. The indexes follow when Show runs, which then animates the
 * table and badges from the last displayed state to the new one, or turns to the reward if that is
 * due.
 */
#include "presentation/interface/ladder/rank_panel.h"

#include <algorithm>

#include "engine/services/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/navigation.h"
#include "engine/ui/rect.h"
#include "flow/toolkit/saturating.h"
#include "presentation/interface/ladder/division_rank.h"
#include "presentation/interface/ladder/player_rank.h"

namespace vaultrix {
namespace {

constexpr std::string_view kWinCountKey = "RankWinCount";

}  // namespace

void RankPanel::Describe(engine::Type<RankPanel>& type) {
  type.Base<PlixBehavior>()
      .Field("startingLevelNumber", &RankPanel::startingLevelNumber)
      .Field("rewardTitle", &RankPanel::rewardTitle)
      .Field("rewardText", &RankPanel::rewardText)
      .Field("rewardRemainingText", &RankPanel::rewardRemainingText)
      .Field("rewardRemainingCircle", &RankPanel::rewardRemainingCircle)
      .Field("initialReward", &RankPanel::initialReward)
      .Field("rewardFactor", &RankPanel::rewardFactor)
      .Field("rewardTitles", &RankPanel::rewardTitles)
      .Field("nextButton", &RankPanel::nextButton)
      .Field("collectButton", &RankPanel::collectButton)
      .Field("leaderboardPanel", &RankPanel::leaderboardPanel)
      .Field("rewardPanel", &RankPanel::rewardPanel)
      .Field("rewardPanelCollectY", &RankPanel::rewardPanelCollectY)
      .Field("diamondTemplate", &RankPanel::diamondTemplate)
      .Field("randomOffset", &RankPanel::randomOffset)
      .Field("delay", &RankPanel::delay)
      .Field("divisionUpText", &RankPanel::divisionUpText)
      .Field("animationDelay", &RankPanel::animationDelay)
      .Field("animationDuration", &RankPanel::animationDuration)
      .Action("Show", &RankPanel::Show)
      .Action("CollectReward", &RankPanel::CollectReward);
}

void RankPanel::OnCreate() {
  gameData->winCount.BindListener({this, &RankPanel::OnWinCountChange});
  gameData->onLevelLoaded.BindListener({this, &RankPanel::OnLevelLoaded});
  _navigationController = engine().scenes().FindFirst<engine::Navigation>();
  _canvas = object().FindInParents<engine::Canvas>();
  // The order in which rows are found matters: InitPlayerRanks takes the first as the player's and
  // records the drawing positions in this order.
  for (PlayerRank* row : object().FindAllInHierarchy<PlayerRank>()) _playerRanks.emplace_back(row);
  for (DivisionRank* badge : object().FindAllInHierarchy<DivisionRank>()) {
    _divisionRanks.emplace_back(badge);
  }
  _rewardPanelInitialY = rewardPanel->anchoredPosition().y;
  divisionUpText->setActive(false);
  // GetDivisionIndex divides by the number of rows, so a panel without any stops here.
  if (_playerRanks.empty()) return;

  winCount = std::max(0, engine().settings().GetInt(kWinCountKey));
  // The baseline for OnWinCountChange, which adds only the wins that come after it.
  _previousWinCount = gameData->winCount.value();
  // Both indexes have to be known before the table and badges are set up, and the badges before
  // the title, which shows the reward they add up to.
  playerIndex = GetPlayerIndex();
  divisionIndex = _previousDivisionIndex = GetDivisionIndex();
  InitPlayerRanks();
  InitDivisionRanks();
  UpdateTitle();
  if (_navigationController && GetNextRewardRemainingTime().count() < 0 && currentReward > 0) {
    _navigationController->GoTo("Rank");
  }
}

void RankPanel::OnWinCountChange() {
  const int allWins = gameData->winCount.value();
  if (gameData->levelNumber.value() >= startingLevelNumber && gameData->gameInstance.isBotLevel) {
    // Added up as double, because the sum could overflow an int before Saturated sees it.
    SetWinCount(Saturated(static_cast<double>(winCount) + allWins - _previousWinCount));
  }
  // Moved on even when the win didn't count; otherwise the next counted win would bring the
  // skipped ones along.
  _previousWinCount = allWins;
}

void RankPanel::OnLevelLoaded() {
  // The next opponent is the row above the player, or the one below for a player at the top: row 4
  // races row 3, row 0 races row 1.
  const int rival = playerIndex == 0 ? 1 : playerIndex - 1;
  if (rival >= rowCount()) return;
  gameData->gameInstance.botUsername = _playerRanks[rival]->playerName->text();
  gameData->gameInstance.botFlag = _playerRanks[rival]->flag->picture;
}

void RankPanel::Show() {
  if (GetNextRewardRemainingTime().count() < 0) return ShowCollect();
  if (gameData->levelNumber.value() <= startingLevelNumber || !gameData->gameInstance.isBotLevel) {
    if (_canvas) _canvas->setEnabled(false);
    return engine().ui().SendButtonMessage("Main");
  }
  if (_playerRanks.empty()) return;
  playerIndex = GetPlayerIndex();
  divisionIndex = GetDivisionIndex();
  // MoveRow animates each row to its place in _playerRanks, so the player's row has to change
  // place in the list first.
  MovePlayerToIndex(playerIndex);
  ShowPlayerRanks();
  Start(ShowDivisionRanks());
  // Comes last, since IsDivisionUp compares this index with the new one to choose the animations.
  // ShowDivisionRanks keeps the answer in a local before its first wait.
  _previousDivisionIndex = divisionIndex;
}

// Strictly more: with 10 rows and 5 badges, 50 wins complete the last division and still count as
// a division up, while 51 are past it.
bool RankPanel::IsMaxRank() const { return winCount > rowCount() * badgeCount(); }

bool RankPanel::IsDivisionUp() const {
  return !IsMaxRank() && _previousDivisionIndex < divisionIndex;
}

int RankPanel::GetDivisionIndex() const {
  // With 10 rows, 23 wins give division 2. The cap equals the number of badges, one past the last
  // index, so that every badge counts as completed.
  return IsMaxRank() ? badgeCount() : winCount / rowCount();
}

int RankPanel::GetPlayerIndex() const {
  // After the last division there is one more table to climb, and the player stays at its top.
  if (winCount >= rowCount() * (badgeCount() + 1)) return 0;
  // With 10 rows, 23 wins leave a remainder of 3, which puts the player in row 6, three above the
  // bottom row 9.
  return rowCount() - 1 - winCount % rowCount();
}

void RankPanel::SetWinCount(int count) {
  winCount = std::max(0, count);
  engine().settings().SetInt(kWinCountKey, winCount);
}

}  // namespace vaultrix

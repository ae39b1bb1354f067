// The ladder's daily reward: its timer, and collecting it.

#include "engine/services/culture.h"
#include "engine/services/settings_store.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "flow/toolkit/plix_extensions.h"
#include "flow/toolkit/saturating.h"
#include "presentation/interface/diamonds/diamonds_number.h"
#include "presentation/interface/ladder/division_rank.h"
#include "presentation/interface/ladder/rank_panel.h"

namespace vaultrix {
namespace {

constexpr std::string_view kRewardTimeKey = "nextRewardTime";
constexpr std::chrono::hours kRewardPeriod(24);

}  // namespace

void RankPanel::OnFrame() {
  const engine::TimeSpan remaining = GetNextRewardRemainingTime();
  if (remaining.count() > 0) {
    const std::chrono::hh_mm_ss clock(remaining);
    // With 5:07:42 left, the text gives 5h and 7min, and the circle shows the seconds: 42 / 60
    // fills 0.7 of it.
    rewardRemainingText->setText(
        fmt::format("{}h \n{}min", clock.hours().count() % 24, clock.minutes().count()));
    rewardRemainingCircle->fill = static_cast<float>(clock.seconds().count()) / 60;
  } else {
    rewardRemainingText->setText("Finished");
    rewardRemainingCircle->fill = 1;
    // The active button marks that the collect view is already up. Without this test its
    // animations would start afresh on every frame after the timer has run out.
    if (!collectButton->active()) ShowCollect();
  }
}

engine::DateTime RankPanel::GetNextRewardTime() {
  // Settings are read only until a time is known; later calls use the cached one. With nothing
  // stored, or text that can't be parsed, the call starts and saves a new timer, so even asking
  // for the time can write to the settings.
  if (!_nextRewardTime && engine().settings().Has(kRewardTimeKey)) {
    const std::string stored = engine().settings().GetString(kRewardTimeKey);
    _nextRewardTime = engine().culture().ParseDateTime(stored);
    if (!_nextRewardTime) {
      LogWarning(fmt::format("The reward time \"{}\" can't be read; a new timer starts", stored));
    }
  }
  return _nextRewardTime ? *_nextRewardTime : StartRewardTimer();
}

engine::TimeSpan RankPanel::GetNextRewardRemainingTime() {
  return GetNextRewardTime() - engine().time().localNow();
}

void RankPanel::SetNewRewardTime() {
  // The timer goes first, since the title depends on the weekday of the new due time.
  StartRewardTimer();
  UpdateTitle();
}

engine::DateTime RankPanel::StartRewardTimer() {
  // Whole seconds, as the next run will read it back.
  const engine::DateTime due =
      std::chrono::floor<std::chrono::seconds>(engine().time().localNow() + kRewardPeriod);
  engine().settings().SetString(kRewardTimeKey, engine().culture().FormatDateTime(due));
  _nextRewardTime = due;
  return due;
}

void RankPanel::UpdateTitle() {
  const std::chrono::weekday day(std::chrono::floor<std::chrono::days>(GetNextRewardTime()));
  // The weekday is that of the due time, not of today: 0 is Sunday, so a reward due on a Wednesday
  // takes entry 3. A list too short for the day leaves the title unchanged.
  if (day.c_encoding() < rewardTitles.size()) rewardTitle->setText(rewardTitles[day.c_encoding()]);
  // A count-up started by SpawnDiamonds may still be running and would overwrite the text set
  // below.
  engine().tweens().Stop(*rewardText);
  rewardText->setText(PlixExtensions::ToKMBFormat(currentReward));
}

// Once the timer has run out the table is no longer displayed, which is what counts them otherwise.
void RankPanel::CountCompletedDivisions() {
  // Without rows GetDivisionIndex would divide by zero.
  if (_playerRanks.empty()) return;
  UpdateBadges(GetDivisionIndex());
  UpdateTitle();
}

void RankPanel::ShowCollect() {
  // Brings the pending reward up to date before it is offered. Badges counted earlier add nothing,
  // so CollectReward can do the same again.
  CountCompletedDivisions();
  engine::Tweens& tweens = engine().tweens();
  tweens.Complete(nextButton->transform());
  tweens.Complete(leaderboardPanel->transform());
  tweens.Scale(nextButton->transform(), Vector3(0), animationDuration);
  tweens.Scale(leaderboardPanel->transform(), Vector3(0), animationDuration)
      .OwnedBy(*this)
      .OnComplete([this] {
        nextButton->setActive(false);
        leaderboardPanel->setActive(false);
      });

  collectButton->setActive(true);
  tweens.Complete(collectButton->transform());
  collectButton->transform().setLocalScale(Vector3(0));
  tweens.Scale(collectButton->transform(), Vector3(1), animationDuration);
  MoveRewardPanel(rewardPanelCollectY);
}

void RankPanel::HideCollect() {
  engine::Tweens& tweens = engine().tweens();
  // The shrinking begun by ShowCollect ends by deactivating both parts. It is completed before the
  // loop, or its callback could switch them off after they have been shown again.
  tweens.Complete(nextButton->transform());
  tweens.Complete(leaderboardPanel->transform());
  for (const Ref<SceneObject>& part : {nextButton, leaderboardPanel}) {
    part->setActive(true);
    tweens.Scale(part->transform(), Vector3(1), animationDuration);
  }
  collectButton->setActive(false);
  MoveRewardPanel(_rewardPanelInitialY);
}

void RankPanel::MoveRewardPanel(float y) {
  engine().tweens().Complete(rewardPanel->transform());
  TweenAnchored(*rewardPanel, engine::Axis::Y, y, animationDuration);
}

void RankPanel::CollectReward() {
  CountCompletedDivisions();
  // Stays 0 in a panel without rows or badges, which was never set up. Returning also keeps
  // ResetRanks from dividing by zero rows.
  if (currentReward == 0) return;
  // The overrides are in place only around AddTo, so they apply to whatever reacts during that
  // call and not to later changes of the diamonds.
  DiamondsNumber::PositionOverride = rewardPanel->transform().position();
  DiamondsNumber::DelayOverride = 0;
  AddTo(gameData->diamondsNumber, currentReward);
  currentReward = 0;
  DiamondsNumber::PositionOverride = Vector3(0);
  DiamondsNumber::DelayOverride = DiamondsNumber::kNoDelayOverride;
  HideCollect();
  ResetRanks();
}

void RankPanel::ResetRanks() {
  // Comes first because both indexes are worked out from it: with 10 rows, no wins mean row 9 and
  // division 0.
  SetWinCount(0);
  currentReward = initialReward;
  playerIndex = GetPlayerIndex();
  divisionIndex = _previousDivisionIndex = GetDivisionIndex();
  if (_divisionRanks.empty()) return;

  // Clears the completed and collected flags before the update. In division 0 no badge is
  // completed, so the update leaves the pending reward at its initial value.
  for (const Ref<DivisionRank>& badge : _divisionRanks) badge->Reset();
  UpdateBadges(divisionIndex);
  // Otherwise the row above `playerIndex`, which names the next opponent, could be the player's.
  MovePlayerToIndex(playerIndex);
  TweenAnchored(*_divisionRanksParent, engine::Axis::X, CentredBadgesX(), animationDuration);
  // Also rewrites the reward text, so currentReward has to be back at its initial value by now.
  SetNewRewardTime();
  SetRandomValues(true);
}

}  // namespace vaultrix

// The ladder's row of division badges.

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "flow/toolkit/plix_extensions.h"
#include "flow/toolkit/saturating.h"
#include "presentation/interface/common.h"
#include "presentation/interface/diamonds/flying_diamonds.h"
#include "presentation/interface/ladder/division_rank.h"
#include "presentation/interface/ladder/rank_panel.h"

namespace vaultrix {
namespace {

constexpr float kRewardStep = 100;
constexpr Vector3 kRewardTextOffset{0, -20, 0};
constexpr float kFlightSeconds = 0.8f;
constexpr float kDivisionUpGrowSeconds = 0.5f;
constexpr float kDivisionUpShowSeconds = 2;

}  // namespace

void RankPanel::InitDivisionRanks() {
  if (_divisionRanks.empty()) return;
  const Ref<SceneObject> container = _divisionRanks.front()->object().parent();
  _divisionRanksParent = container->Require<engine::Rect>();
  // The pending reward isn't saved. It is rebuilt here from the base amount, to which UpdateBadge
  // adds the badges already completed, so it has to be set before the loop. In division 2 that is
  // the base plus the rewards of badges 0 and 1.
  currentReward = initialReward;
  for (int i = 0; i < badgeCount(); ++i) {
    // Before rounding, a base of 100 and a factor of 1.5 give 100, 150 and 225 for the first three
    // badges.
    const float grown =
        static_cast<float>(initialReward) * std::pow(rewardFactor, static_cast<float>(i));
    UpdateBadge(i, divisionIndex, Saturated(PlixExtensions::RoundToCeiling(grown, kRewardStep)));
  }
  // Needs the current badge, which the loop has just found.
  _divisionRanksParent->setAnchoredX(CentredBadgesX());
}

void RankPanel::UpdateBadge(int index, int division, int reward) {
  DivisionRank& badge = *_divisionRanks[index];
  badge.SetRank(index, badgeCount(), division, reward);
  // Relies on being called with rising indexes: the last badge that passes stays the current one.
  // Division 2 of 5 ends on badge 2, and a division past the end on the last badge.
  if (division >= index) _currentDivisionRank = badge;
  // The exchange sets the flag and returns its old value, so repeated updates add a badge's reward
  // once, until Reset clears the flag.
  if (badge.isCompleted && !std::exchange(badge.isRewardCollected, true)) {
    currentReward = SaturatingSum(currentReward, badge.reward);
  }
}

void RankPanel::UpdateBadges(int division) {
  for (int i = 0; i < badgeCount(); ++i) UpdateBadge(i, division, DivisionRank::kKeepReward);
}

float RankPanel::CentredBadgesX() const {
  const engine::Image& badge = *_currentDivisionRank->background;
  const Ref<engine::Canvas> canvas = badge.object().FindInParents<engine::Canvas>();
  // Shifts the container by the badge's distance from the canvas origin: a container at -200 with
  // its badge at 150 has to go to -350.
  return _divisionRanksParent->anchoredPosition().x -
         canvas->transform().ToLocalPoint(badge.transform().position()).x;
}

Routine RankPanel::ShowDivisionRanks() {
  // Read before the first wait, because Show overwrites the previous index as soon as it has
  // started this routine.
  const bool isDivisionUp = IsDivisionUp();
  divisionUpText->setActive(false);
  co_await RealSeconds(animationDelay);

  // The badge that was current until now is the one being completed. UpdateBadges moves
  // _currentDivisionRank on, so it is kept first.
  const Ref<DivisionRank> previous = _currentDivisionRank;
  UpdateBadges(divisionIndex);
  // A collect during the wait has paid for the division already, and reset its badge.
  const bool celebrates = isDivisionUp && previous && previous->isCompleted;
  if (celebrates) {
    FlashDivisionUpText();
    GetDivisionReward(*previous);
  }
  co_await RealSeconds(celebrates ? animationDelay : 0);

  // Stays empty in a panel without badges, which has nothing to centre.
  if (!_currentDivisionRank) co_return;
  TweenAnchored(*_divisionRanksParent, engine::Axis::X, CentredBadgesX(), animationDuration)
      .OwnedBy(*this)
      .OnComplete([this] {
        if (_currentDivisionRank) Punch(_currentDivisionRank->background->transform());
      });
}

void RankPanel::FlashDivisionUpText() {
  engine::Tweens& tweens = engine().tweens();
  Transform& text = divisionUpText->transform();
  // Settles what an earlier flash left running before the text is shown again; a hide still
  // pending from it could otherwise cut the new flash short.
  tweens.Complete(text);
  divisionUpText->setActive(true);
  tweens.ScaleFrom(text, Vector3(0), kDivisionUpGrowSeconds);
  tweens.After(text, kDivisionUpShowSeconds, [&text] { text.object().setActive(false); });
}

void RankPanel::GetDivisionReward(DivisionRank& badge) {
  SpawnDiamonds(badge.reward, badge.transform().position(),
                rewardText->transform().position() + kRewardTextOffset);
}

void RankPanel::SpawnDiamonds(int count, Vector3 startPosition, Vector3 endPosition) {
  // Limits only the number of diamonds that fly. The text still counts up to the whole of
  // currentReward, which UpdateBadges has already raised by this badge.
  count = std::min(count, FlyingDiamonds::kMost);
  TweenText(*rewardText, PlixExtensions::ToKMBFormat(currentReward),
            delay.Evaluate(static_cast<float>(count)) + FlyingDiamonds::kCountSeconds);
  const FlyingDiamonds swarm{.diamondTemplate = diamondTemplate,
                             .start = startPosition,
                             .randomOffset = randomOffset,
                             .delayAt = [this](float place) { return delay.Evaluate(place); },
                             .goal = [endPosition] { return endPosition; },
                             .flightSeconds = kFlightSeconds};
  // The diamonds go under the panel's parent, or under the panel itself if it has none.
  swarm.Launch(count, object().parent() != nullptr ? *object().parent() : object());
}

}  // namespace vaultrix

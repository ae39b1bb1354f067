/*
 * Draws one badge of the ladder. SetRank takes the player's division and derives the number,
 * colours, size and cover from it, and once that division lies beyond the badge it hands over to
 * SetCompleted. That step plays its effects a single time, guarded by isCompleted, and SetRank
 * never takes it back. Only Reset does, after which the same badge can be completed again.
 */
#include "presentation/interface/ladder/division_rank.h"

#include "engine/picture/material.h"
#include "engine/tween/tweens.h"
#include "flow/toolkit/plix_extensions.h"
#include "presentation/interface/common.h"

namespace vaultrix {
namespace {

constexpr float kCurrentScale = 1.3f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kMarkSeconds = 0.5f;

}  // namespace

void DivisionRank::Describe(engine::Type<DivisionRank>& type) {
  type.Base<PlixBehavior>()
      .Field("rankNumber", &DivisionRank::rankNumber)
      .Field("background", &DivisionRank::background)
      .Field("foreground", &DivisionRank::foreground)
      .Field("hiddenFront", &DivisionRank::hiddenFront)
      .Field("completed", &DivisionRank::completed)
      .Field("rewardText", &DivisionRank::rewardText)
      .Field("divisionPerColor", &DivisionRank::divisionPerColor)
      .Field("materials", &DivisionRank::materials);
}

void DivisionRank::Check(const engine::Node& node) const {
  // SetColors divides by this value, so zero would be a division by zero.
  if (divisionPerColor < 1) node.Fail("divisionPerColor must be at least 1");
}

void DivisionRank::SetRank(int index, int totalRank, int divisionIndex, int newReward) {
  // Numbers run down along the row: of 10 badges, index 0 shows 10 and index 9 shows 1.
  rankNumber->setText(std::to_string(totalRank - index));
  if (newReward != kKeepReward) {
    reward = newReward;
    rewardText->setText(PlixExtensions::ToKMBFormat(reward));
  }
  SetColors(index, totalRank);
  engine().tweens().Scale(transform(), Vector3(index == divisionIndex ? kCurrentScale : 1),
                          kScaleSeconds);
  hiddenFront->object().setActive(index > divisionIndex);
  if (index < divisionIndex) SetCompleted();
}

void DivisionRank::SetColors(int index, int totalRank) {
  const auto group = static_cast<size_t>(index / divisionPerColor);
  // With 3 badges per colour, index 7 falls in group 2. A group beyond the list leaves the
  // foreground's material as it is.
  if (group < materials.size()) foreground->material = materials[group];
  if (index == totalRank - 1 && !materials.empty()) foreground->material = materials.back();
  if (foreground->material) background->color = foreground->material->GetColor("_ColorBottom");
}

void DivisionRank::SetCompleted() {
  if (isCompleted) return;
  isCompleted = true;
  ShowCompleted(true);
  engine::Tweens& tweens = engine().tweens();
  // ScaleFrom is given only a start, so the mark's own scale has to be the full one, not that of a
  // half-finished tween.
  tweens.Complete(completed->transform());
  tweens.ScaleFrom(completed->transform(), Vector3(0), kMarkSeconds)
      .Ease(engine::Easing::OutElastic);
  Punch(background->transform());
}

void DivisionRank::Reset() {
  isCompleted = false;
  isRewardCollected = false;
  ShowCompleted(false);
}

void DivisionRank::ShowCompleted(bool show) {
  rankNumber->object().setActive(!show);
  rewardText->object().setActive(!show);
  completed->object().setActive(show);
}

}  // namespace vaultrix

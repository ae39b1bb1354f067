/*
 * Turns the chosen diamond figure into label text and animates its changes.
 * `OnDiamondsValueChange` is the path for them all, whether the balance or the enabling of the
 * object sets it off: it counts the text up or down, pulses the icon and launches a swarm.
 * `_previousDiamondsCount` carries the last figure from one call to the next, so it is renewed
 * after the count and the swarm have used it.
 */
#include "presentation/interface/diamonds/diamonds_number.h"

#include <algorithm>

#include "engine/services/culture.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "flow/runner.h"
#include "flow/toolkit/saturating.h"
#include "presentation/interface/common.h"
#include "presentation/interface/diamonds/flying_diamonds.h"

namespace vaultrix {
namespace {

constexpr float kFlightSeconds = 0.85f;

}  // namespace

void DiamondsNumber::Describe(engine::Type<DiamondsNumber>& type) {
  type.Base<PlixBehavior>()
      .Field("diamondsNumberType", &DiamondsNumber::diamondsNumberType)
      .Field("updateWithDiamondsNumber", &DiamondsNumber::updateWithDiamondsNumber)
      .Field("updateOnEnable", &DiamondsNumber::updateOnEnable)
      .Field("textAnimations", &DiamondsNumber::textAnimations)
      .Field("tweenTarget", &DiamondsNumber::tweenTarget)
      .Field("startFromZero", &DiamondsNumber::startFromZero)
      .Field("textDuration", &DiamondsNumber::textDuration)
      .Field("textDelay", &DiamondsNumber::textDelay)
      .Field("spawnDiamonds", &DiamondsNumber::spawnDiamonds)
      .Field("diamondTemplate", &DiamondsNumber::diamondTemplate)
      .Field("randomOffset", &DiamondsNumber::randomOffset)
      .Field("startDelay", &DiamondsNumber::startDelay)
      .Field("delay", &DiamondsNumber::delay)
      .Action("OnDiamondsValueChange", &DiamondsNumber::OnDiamondsValueChange);
}

void DiamondsNumber::OnCreate() {
  _text = object().Require<engine::Label>();
  // The present figure becomes the starting point, so the first change is counted from it and not
  // from 0.
  SetPreviousCount();
  SetText(_previousDiamondsCount);
  if (updateWithDiamondsNumber) {
    gameData->diamondsNumber.BindListener({this, &DiamondsNumber::OnDiamondsValueChange});
  }
}

void DiamondsNumber::OnEnable() {
  if (updateOnEnable) OnDiamondsValueChange();
}

void DiamondsNumber::OnDiamondsValueChange() {
  const int value = ShownValue();
  // The subtraction is done in double, because the difference of two ints can be too large for an
  // int.
  const int diff = Saturated(static_cast<double>(value) - _previousDiamondsCount);
  if (textAnimations) {
    CountTo(value, diff);
    if (tweenTarget) Punch(*tweenTarget);
  } else {
    SetText(value);
  }
  // A fall in the figure gives a negative count here, which `SpawnDiamonds` turns away; a rise of
  // 250 sends 100 diamonds.
  SpawnDiamonds(std::min(FlyingDiamonds::kMost, diff));
  SetPreviousCount();
}

int DiamondsNumber::ShownValue() const {
  const std::int64_t level = gameData->diamondsLevelNumber.value();
  const int multiplier = gameData->diamondsMultiplicator.value();
  // The level's figure already includes the multiplier, so dividing gives back the part without
  // it: 30 diamonds at multiplier 3 are 10 collected and 20 bonus. A multiplier of 0 counts as no
  // bonus, which also avoids dividing by zero.
  const auto bonus = static_cast<double>(multiplier == 0 ? 0 : level - level / multiplier);
  switch (diamondsNumberType) {
    case DiamondsNumberType::Overall:
      return gameData->diamondsNumber.value();
    case DiamondsNumberType::OverallNoBonus:
      return Saturated(gameData->diamondsNumber.value() - bonus);
    case DiamondsNumberType::Level:
      return static_cast<int>(level);
    case DiamondsNumberType::LevelNoBonus:
      return Saturated(static_cast<double>(level) - bonus);
    case DiamondsNumberType::Bonus:
      return Saturated(bonus);
    case DiamondsNumberType::Multiplicator:
      return multiplier;
  }
  return 0;
}

void DiamondsNumber::SetText(int value) {
  const char* prefix = diamondsNumberType == DiamondsNumberType::Multiplicator ? "x" : "";
  _text->setText(prefix + engine().culture().FormatGrouped(value));
}

void DiamondsNumber::CountTo(int value, int diff) {
  // The instance id keeps counters apart, so each completes only its own count. Completing puts
  // the old count at its final figure before the new one begins.
  const std::string id = fmt::format("DiamondsNumber{}", instanceId());
  engine().tweens().Complete(id);

  // A change of at most 1 has no figures in between to show, so it takes no time once the wait is
  // over.
  float seconds = diff > -2 && diff < 2 ? 0 : textDuration;
  float wait = textDelay;
  // With a swarm, the count is timed to the diamonds instead of `textDuration`. A rise of 250
  // reads the curve at 100 and adds 0.6 seconds; with the default delays and no override, the text
  // waits 0.5 + 0.5 = 1 second.
  if (diff >= 2 && spawnDiamonds) {
    const auto swarm = static_cast<float>(std::min(FlyingDiamonds::kMost, diff));
    seconds = delay.Evaluate(swarm) + FlyingDiamonds::kCountSeconds;
    wait += DelayOverride != kNoDelayOverride ? DelayOverride : startDelay;
  }

  if (startFromZero) SetText(0);
  const double from = startFromZero ? 0 : _previousDiamondsCount;
  // The share is what is tweened, since a float can't hold every large balance.
  const auto show = [this, from, value](float share) {
    // Going from 40 to 100, a share of 0.5 shows 70.
    SetText(Saturated(from + (value - from) * share));
  };
  engine().tweens().Between(*this, 0, 1, seconds, show).Delay(wait).Id(id);
}

void DiamondsNumber::SpawnDiamonds(int count) {
  if (!spawnDiamonds || !diamondTemplate || !tweenTarget || count <= 0) return;
  // An override replaces the start delay and the staggering together, so the whole swarm then sets
  // off at once. Without one, a single diamond doesn't wait at all.
  const auto delayAt = [this, count](float place) {
    if (DelayOverride != kNoDelayOverride) return DelayOverride;
    return count > 1 ? startDelay + delay.Evaluate(place) : 0;
  };
  const bool startsElsewhere = !engine::NearlyEqual(PositionOverride, Vector3(0));
  const FlyingDiamonds swarm{.diamondTemplate = diamondTemplate,
                             .start = startsElsewhere
                                          ? PositionOverride
                                          : ScreenPositionOf(engine(), gameData->playerRunner()),
                             .randomOffset = randomOffset,
                             .delayAt = delayAt,
                             .goal = [icon = tweenTarget] { return icon->position(); },
                             .flightSeconds = kFlightSeconds};
  const Ref<engine::Canvas> canvas = object().FindInParents<engine::Canvas>();
  swarm.Launch(count, canvas->object());
}

}  // namespace vaultrix

/*
 * Stamps a tick on a medal once the combo reaches its threshold during play. UIMedals writes the
 * level's thresholds on the labels, compares each new combo with them and calls Show on the
 * matching UICheckmark, which runs the tweens and requests feedback. The flags against a second
 * award are cleared when a level starts, the ticks are made transparent when one is loaded.
 */
#include "presentation/interface/widgets/medals.h"

#include "engine/services/culture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tweens.h"
#include "presentation/feedback/feedback_dispatcher.h"

namespace vaultrix {
namespace {

// The first threshold alone decides: at 0 or below the level counts as one without medals,
// whatever y and z hold.
bool HasMedals(Vector3 thresholds) { return thresholds.x > 0; }

}  // namespace

void UICheckmark::Describe(engine::Type<UICheckmark>& type) {
  type.Base<PlixBehavior>()
      .Field("scale", &UICheckmark::scale)
      .Field("duration", &UICheckmark::duration)
      .Field("delay", &UICheckmark::delay)
      .Field("shake", &UICheckmark::shake)
      .Field("shakeDuration", &UICheckmark::shakeDuration)
      .Action("Show", &UICheckmark::Show);
}

void UICheckmark::OnFirstFrame() {
  image = object().Require<engine::Image>();
  gameData->onLevelLoaded.BindListener({this, [this] { image->color.a = 0; }});
}

void UICheckmark::Show() {
  engine::Tweens& tweens = engine().tweens();
  const Ref<Transform> medal = transform().parent();
  // Tweens left from an earlier call are completed first, so that they can't go on changing the
  // colour, scale and position that are used below.
  tweens.Complete(*image);
  tweens.Complete(transform());
  tweens.Complete(*medal);

  image->color.a = 0;
  TweenAlpha(*image, 1, duration).Unscaled();
  transform().setLocalScale(Vector3(scale));
  tweens.Scale(transform(), Vector3(1), duration).Unscaled();
  // The tween moves the parent, but its callback uses this component, so the component is named as
  // owner. The feedback waits for the delay too, as it is requested when the shake starts.
  tweens.ShakePosition(*medal, shake, shakeDuration)
      .Delay(delay)
      .Unscaled()
      .OwnedBy(*this)
      .OnStart([this] { RequestFeedback(*gameData, FeedbackType::Medals); });
}

void UIMedals::Describe(engine::Type<UIMedals>& type) {
  type.Base<PlixBehavior>()
      .Field("textBronze", &UIMedals::textBronze)
      .Field("textSilver", &UIMedals::textSilver)
      .Field("textGold", &UIMedals::textGold)
      .Field("checkMarkBronze", &UIMedals::checkMarkBronze)
      .Field("checkMarkSilver", &UIMedals::checkMarkSilver)
      .Field("checkMarkGold", &UIMedals::checkMarkGold);
}

void UIMedals::OnFirstFrame() {
  // Called at once as well, because the thresholds may have been set before this was bound.
  gameData->medals.BindListener({this, &UIMedals::ShowThresholds}, /*callNow=*/true);
  gameData->combo.BindListener({this, &UIMedals::Award});
  gameData->onLevelStart.BindListener(
      {this, [this] { _hasBronze = _hasSilver = _hasGold = false; }});
}

void UIMedals::ShowThresholds(Vector3 thresholds) {
  object().Require<engine::CanvasGroup>().alpha = HasMedals(thresholds) ? 1 : 0;
  const engine::Culture& culture = engine().culture();
  textBronze->setText(culture.FormatNumber(thresholds.x));
  textSilver->setText(culture.FormatNumber(thresholds.y));
  textGold->setText(culture.FormatNumber(thresholds.z));
}

void UIMedals::Award(int combo) {
  const Vector3 thresholds = gameData->medals.value();
  if (gameData->gameState.value() != GameState::Playing || combo <= 0 || !HasMedals(thresholds)) {
    return;
  }
  // The flag is exchanged only after the threshold is met, and its old value lets Show run once.
  // With thresholds 3, 5 and 8, a combo that goes from 2 straight to 5 awards the first two in one
  // call.
  const auto award = [combo](float threshold, bool& has, UICheckmark& mark) {
    if (static_cast<float>(combo) >= threshold && !std::exchange(has, true)) mark.Show();
  };
  award(thresholds.x, _hasBronze, *checkMarkBronze);
  award(thresholds.y, _hasSilver, *checkMarkSilver);
  award(thresholds.z, _hasGold, *checkMarkGold);
}

}  // namespace vaultrix

/*
 * Shows short-lived messages above the game. UICombo reuses one canvas group: each combo sets its
 * texts, makes it opaque and queues a fade, while a lost combo or a new level fades it out.
 * UIPlusOne instead copies a template for each pickup, so several labels can rise at once, and
 * each copy destroys itself when its fade completes.
 */
#include "presentation/interface/widgets/popups.h"

#include "engine/ui/tweens.h"
#include "flow/runner.h"
#include "presentation/interface/common.h"

namespace vaultrix {
namespace {

constexpr float kMostTilt = 10;
constexpr float kComboShowSeconds = 2;

}  // namespace

void UICombo::Describe(engine::Type<UICombo>& type) {
  type.Base<PlixBehavior>()
      .Field("congrats", &UICombo::congrats)
      .Field("count", &UICombo::count)
      .Field("text", &UICombo::text);
}

void UICombo::OnFirstFrame() {
  group = object().Require<engine::CanvasGroup>();
  gameData->combo.BindListener({this, &UICombo::OnComboChanged});
  gameData->onLevelLoaded.BindListener({this, &UICombo::Hide});
}

void UICombo::OnComboChanged(int combo) {
  // While combos are off, even a drop to 0 is ignored and the display stays as it is.
  if (!gameData->doCombo.value()) return;
  // One jump is no combo yet, unless it was a special one.
  if (combo <= 0 || (combo == 1 && !gameData->comboText.value())) return Hide();

  count->setText(fmt::format("x{}", combo));
  // TakeWord clears the special word, so it has to come after the check above that still reads it.
  text->setText(TakeWord() + "!");
  const float tilt = engine().random().Between(-kMostTilt, kMostTilt);
  text->transform().setRotation(engine::FromEuler({0, 0, tilt}));
  Punch(transform());
  // Ends the previous combo's fade, which may still be waiting. Completing it leaves the group at
  // 0, so alpha is set to 1 afterwards; otherwise the old fade would hide the new combo early.
  engine().tweens().Complete(*group);
  group->alpha = 1;
  FadeGroup(*group, 0).Delay(kComboShowSeconds);
}

std::string UICombo::TakeWord() {
  const int drawn = engine().random().Below(0, static_cast<int>(congrats.size()));
  const std::optional<std::string> special = gameData->comboText.value();
  if (!special) return congrats.empty() ? "" : congrats[drawn];
  // A special word serves one combo only; the local copy outlives the reset.
  gameData->comboText.setValue(std::nullopt);
  return *special;
}

void UICombo::Hide() { FadeGroup(*group, 0); }

void UIPlusOne::Describe(engine::Type<UIPlusOne>& type) {
  type.Base<PlixBehavior>()
      .Field("plusOne", &UIPlusOne::plusOne)
      .Field("xOffset", &UIPlusOne::xOffset)
      .Field("moveY", &UIPlusOne::moveY)
      .Field("duration", &UIPlusOne::duration);
}

void UIPlusOne::OnFirstFrame() {
  gameData->onPickUpTrampoline.BindListener({this, &UIPlusOne::Pop});
}

void UIPlusOne::Pop() {
  SceneObject& popup = engine().scenes().Copy(*plusOne, &object());
  const Vector3 start = ScreenPositionOf(engine(), gameData->playerRunner()) + kRight * xOffset;
  popup.transform().setPosition(start);
  // From y = 300 with moveY = 500 the label ends at 800. The fade below takes equally long, so the
  // label vanishes as it arrives.
  engine().tweens().Move(popup.transform(), engine::Axis::Y, start.y + moveY, duration).Unscaled();
  TweenAlpha(popup.Require<engine::Label>(), 0, duration).Unscaled().OnComplete([&popup] {
    popup.Destroy();
  });
}

}  // namespace vaultrix

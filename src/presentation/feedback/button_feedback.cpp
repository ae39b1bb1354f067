/*
 * Animates a button's size, the heights of its parts and their colours. Pointer events start
 * tweens towards the pressed or the released look, while SetParts puts the parts in place at once
 * and can tint them. Both ways work on the same transforms, so a running tween is stopped before a
 * new change is made. The `shrunk_` flag carries over from a press to a later SetParts, which uses
 * it to bring the size back.
 */
#include "presentation/feedback/button_feedback.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"

namespace vaultrix {
namespace {

constexpr float kHighestFront = 5;

}  // namespace

void ButtonFeedback::Describe(engine::Type<ButtonFeedback>& type) {
  type.Base<PlixBehavior>()
      .Field("useTripleParts", &ButtonFeedback::useTripleParts)
      .Field("buttonFront", &ButtonFeedback::buttonFront)
      .Field("useShadow", &ButtonFeedback::useShadow)
      .Field("buttonShadow", &ButtonFeedback::buttonShadow)
      .Field("_shrinkScale", &ButtonFeedback::_shrinkScale)
      .Field("_shrinkDuration", &ButtonFeedback::_shrinkDuration)
      .Field("_buttonPartGap", &ButtonFeedback::_buttonPartGap)
      .Field("_buttonElementsPositionInteractable",
             &ButtonFeedback::_buttonElementsPositionInteractable)
      .Field("_buttonElementsPositionFactor", &ButtonFeedback::_buttonElementsPositionFactor)
      .Action("SetParts", &ButtonFeedback::SetParts);
}

void ButtonFeedback::Init() {
  if (_hasInit) return;
  // Set before the work is done because SetParts at the end calls Init again; set later, the two
  // would call each other without end.
  _hasInit = true;
  _button = object().Find<engine::Button>();
  _rect = object().Find<engine::Rect>();
  if (useTripleParts) {
    _backgroundImage = object().Require<engine::Image>();
    _frontImage = buttonFront->object().Require<engine::Image>();
    // Colours are taken before any tint, so the disabled ones can't be mistaken for the normal
    // ones.
    _backgroundInitialColor = _backgroundImage->color;
    _frontInitialColor = _frontImage->color;
  }
  SetParts(false);
}

bool ButtonFeedback::usable() const { return !_button || _button->interactable; }

// With the default factor of 0.1, a button 40 high raises its front by 4, and one 80 high by 5,
// the cap, instead of 8. An unusable button has a fixed height instead.
float ButtonFeedback::FrontHeight() const {
  return usable() ? std::min(kHighestFront, _rect->height() * _buttonElementsPositionFactor)
                  : _buttonElementsPositionInteractable;
}

void ButtonFeedback::SetParts(bool changeColor) {
  // Callers may come before this object's own creation step, so the parts are looked up here if
  // need be.
  Init();
  if (!useTripleParts) return;
  engine::Tweens& tweens = engine().tweens();
  const auto place = [&](engine::Rect& part, float y) {
    // A tween still running from Lift would move the part away from the height set next.
    tweens.Stop(part.transform());
    part.setAnchoredY(y);
  };
  tweens.Stop(transform());
  // A purchase comes here straight after the release, whose tween has just been stopped.
  if (shrunk_) RegainSize();
  place(*buttonFront, FrontHeight());
  if (useShadow) place(*buttonShadow, -FrontHeight());
  if (changeColor) ColorToggle(usable());
}

// Starts from the colour shown now, so a change in the middle of a fade doesn't jump.
void ButtonFeedback::ColorToggle(bool show) {
  const auto tint = [this](engine::Image& image, Color color) {
    engine().tweens().Stop(image);
    engine().tweens().Variable(image, image.color, color, _shrinkDuration);
  };
  tint(*_frontImage, show ? _frontInitialColor : gameData->buttonFrontDisabledColor);
  tint(*_backgroundImage, show ? _backgroundInitialColor : gameData->buttonBackgroundDisabledColor);
}

void ButtonFeedback::OnPointerDown() {
  if (usable()) Shrink();
}

// Also runs when the pointer leaves. If the button became unusable during the press, nothing grows
// here; SetParts restores the size when it finds `shrunk_` set.
void ButtonFeedback::OnPointerUp() {
  if (usable()) Grow();
}

void ButtonFeedback::Shrink() {
  if (useTripleParts) Lift(_buttonPartGap);
  shrunk_ = true;
  engine().tweens().Stop(transform());
  engine().tweens().Scale(transform(), Vector3(_shrinkScale), _shrinkDuration);
}

void ButtonFeedback::Grow() {
  if (useTripleParts) Lift(FrontHeight());
  engine().tweens().Stop(transform());
  RegainSize();
}

// Tweens front and shadow by opposite amounts, so the gap between them closes on a press and opens
// on release.
void ButtonFeedback::Lift(float height) {
  const auto move = [this](Transform& part, float y) {
    engine().tweens().Stop(part);
    engine().tweens().LocalMove(part, engine::Axis::Y, y, _shrinkDuration);
  };
  move(buttonFront->transform(), height);
  if (useShadow) move(buttonShadow->transform(), -height);
}

void ButtonFeedback::RegainSize() {
  engine::Tweens& tweens = engine().tweens();
  // The flag clears only when the tween completes. Stopped halfway, it stays set, which tells
  // SetParts that the button still has to grow.
  tweens.Scale(transform(), Vector3(1), _shrinkDuration).OnComplete([this] { shrunk_ = false; });
}

}  // namespace vaultrix

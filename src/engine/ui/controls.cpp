/*
 * Holds the click handling of buttons and the display of sliders. A click passes one check and
 * then goes to the callbacks, the listeners and the navigation, in that order; a slider shows its
 * value by moving the anchors of its parts.
 */
#include "engine/ui/controls.h"

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
  type.Field("interactable", &Button::interactable)
      .Field("onClick", &Button::onClick)
      .Field("message", &Button::message);
}

bool Button::usable() const {
  // Starts at the button's own object, so a group there counts as well.
  for (const SceneObject* holder = &object(); holder != nullptr; holder = holder->parent()) {
    const auto* group = holder->Find<CanvasGroup>();
    if (group != nullptr && group->running() && !group->interactable) return false;
  }
  return running() && interactable;
}

void Button::OnPointerClick() {
  // Checked once: a callback that switches the button off does not hold back the listeners or the
  // message.
  if (!usable()) return;
  onClick.Invoke();
  clicked_.Dispatch();
  if (!message.empty()) engine().ui().SendButtonMessage(message);
}

void Slider::Describe(Type<Slider>& type) {
  type.Field("value", &Slider::value_)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Action("SetValue", &Slider::setValue);
}

void Slider::setValue(float value) {
  value_ = value > 0 ? Clamp01(value) : 0;  // Not-a-number shows as empty.
  if (fill) fill->setAnchor({{0, 0}, {value_, 1}});
  if (handle) {
    const Anchor& anchor = handle->anchor();
    // Equal left and right anchors pin the handle to one point of the width; its vertical anchors
    // are kept.
    handle->setAnchor({{value_, anchor.min.y}, {value_, anchor.max.y}});
  }
}

}  // namespace engine

#pragma once

#include <string>

#include "engine/content/callbacks.h"
#include "engine/core/relay.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Rect;

/// Acts when it is clicked while usable: runs `onClick`, tells its listeners, sends its message.
class Button final : public Component, public PointerHandler {
 public:
  static void Describe(Type<Button>& type);

  /// Running, `interactable`, and in no canvas group that isn't.
  bool usable() const;
  RelayView<> clicked() { return clicked_; }

  bool interactable = true;
  Callbacks<> onClick;
  std::string message;  ///< The button message for the navigation; empty for none.

 private:
  void OnPointerClick() override;

  Relay<> clicked_;
};

/// A bar that shows a share. It can't be dragged.
class Slider final : public Component {
 public:
  static void Describe(Type<Slider>& type);

  float value() const { return value_; }
  /// Clamped to 0..1.
  void setValue(float value);

  Ref<Rect> fill;    ///< Optional: stretches over that share of its parent, from the left.
  Ref<Rect> handle;  ///< Optional: is anchored at that share of its parent's width.

 private:
  void OnCreate() override { setValue(value_); }

  float value_ = 0;
};

}  // namespace engine

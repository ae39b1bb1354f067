#pragma once

#include "engine/ui/controls.h"
#include "flow/plix_behavior.h"

namespace engine {
class Image;
}

namespace vaultrix {

/// The press feel of the button on its object: it shrinks under the finger. One made of three parts
/// (its own image as the background, a raised front, a lowered shadow) also flattens, and stays
/// flat and grey while it can't be used.
class ButtonFeedback final : public PlixBehavior, public engine::PointerHandler {
 public:
  static void Describe(engine::Type<ButtonFeedback>& type);

  /// Finds the parts and remembers their colours. Only the first call counts.
  void Init();
  /// Lays the parts out for whether the button can be used; with `changeColor`, tints them too.
  void SetParts(bool changeColor);

  bool useTripleParts = false;
  Ref<engine::Rect> buttonFront;  ///< Has an image.
  bool useShadow = false;
  Ref<engine::Rect> buttonShadow;  ///< Lies as far down as the front is up.

 private:
  void OnCreate() override { Init(); }
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerLeave() override { OnPointerUp(); }

  /// True on an object that has no button.
  bool usable() const;
  /// Of the front, while it isn't pressed.
  float FrontHeight() const;

  void ColorToggle(bool show);
  void Shrink();
  void Grow();
  void Lift(float height);
  void RegainSize();

  float _shrinkScale = 0.95f;
  float _shrinkDuration = 0.2f;  ///< Seconds of every change of size, height and colour.
  float _buttonPartGap = 2;      ///< The front's height while pressed.
  float _buttonElementsPositionInteractable = 1;  ///< The front's height while unusable.
  float _buttonElementsPositionFactor = 0.1f;     ///< Otherwise, as a share of the button's height.

  Ref<engine::Rect> _rect;
  Ref<engine::Button> _button;
  Ref<engine::Image> _frontImage;
  Ref<engine::Image> _backgroundImage;
  Color _frontInitialColor;
  Color _backgroundInitialColor;
  bool _hasInit = false;
  bool shrunk_ = false;  ///< From a press until it has its full size again.
};

}  // namespace vaultrix

/*
 * Builds the tweens of interface components from the engine's general ones. A colour or an alpha
 * is a plain field, which the tween is given directly; a size or a text goes through a getter and
 * a setter, because setting it has to do more than store a value.
 */
#include "engine/ui/tweens.h"

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"

namespace engine {

Tween TweenAnchored(Rect& rect, Axis axis, float to, float seconds) {
  return rect.engine().tweens().LocalMove(rect.transform(), axis, to, seconds);
}

Tween TweenSize(Rect& rect, Vector2 to, float seconds) {
  // Each step calls `setSize`, which lays out the rectangles below as well. The lambdas hold
  // `rect` by reference, so it must outlive the tween.
  return rect.engine().tweens().Value(
      rect.transform(), [&rect] { return rect.size(); },
      [&rect](Vector2 size) { rect.setSize(size); }, to, seconds);
}

Tween TweenColor(Tinted& tinted, Color to, float seconds) {
  return tinted.engine().tweens().Variable(tinted, tinted.color, to, seconds);
}

Tween TweenAlpha(Tinted& tinted, float to, float seconds) {
  return tinted.engine().tweens().Variable(tinted, tinted.color.a, to, seconds);
}

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
  return group.engine().tweens().Variable(group, group.alpha, to, seconds);
}

Tween TweenText(Label& label, std::string to, float seconds) {
  return label.engine().tweens().Value(
      label, [&label] { return label.text(); },
      [&label](const std::string& text) { label.setText(text); }, std::move(to), seconds);
}

}  // namespace engine

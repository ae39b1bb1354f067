#pragma once

// Tweens of the interface. Each one's target is the component that it changes, except that those of
// a rectangle have its transform, so that they stop and complete with its moves and punches.

#include <string>

#include "engine/core/color.h"
#include "engine/tween/tweens.h"

namespace engine {

class CanvasGroup;
class Label;
class Rect;
class Tinted;

Tween TweenAnchored(Rect& rect, Axis axis, float to, float seconds);
Tween TweenSize(Rect& rect, Vector2 to, float seconds);
/// Of an image, a label, an outline or a shadow.
Tween TweenColor(Tinted& tinted, Color to, float seconds);
Tween TweenAlpha(Tinted& tinted, float to, float seconds);
Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
/// Writes the text in, character by character.
Tween TweenText(Label& label, std::string to, float seconds);

}  // namespace engine

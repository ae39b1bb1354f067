#pragma once

#include <vector>

#include "engine/ui/drawing/rich_text.h"
#include "engine/ui/drawing/sprites.h"

namespace engine {

class Label;

/// A letter that can be seen, in the units of its label's rectangle.
struct SetLetter {
  const LetterSprite* sprite = nullptr;
  Vector2 start{0};  ///< On the baseline.
  float size = 0;    ///< Of its font, after the label has shrunk to fit.
  TextStyle style;
};

/// Sets a label's text in `area`.
std::vector<SetLetter> SetText(const Label& label, const Area& area, Sprites& sprites);

}  // namespace engine

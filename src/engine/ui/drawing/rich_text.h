#pragma once

// Rich text knows <b>, <i>, <color=#rrggbb> (also with alpha) and <size=150%>, each with its
// closing tag. Anything else in angle brackets is ordinary text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct TextStyle {
  std::optional<Color> color;  ///< In place of the label's.
  float scale = 1;
  bool bold = false;
  bool italic = false;
};

struct Letter {
  char32_t code = 0;
  TextStyle style;
};

/// The letters of UTF-8 text. Bytes that are no UTF-8 become replacement characters.
std::vector<Letter> ReadLetters(std::string_view text, bool richText);
std::string WithoutTags(std::string_view text);

}  // namespace engine

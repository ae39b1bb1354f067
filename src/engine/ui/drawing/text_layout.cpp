#include "engine/ui/drawing/text_layout.h"

#include <algorithm>

#include "engine/ui/graphics.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.05f;  ///< From one baseline to the next, as a share of the size.

struct Line {
  size_t end = 0;  ///< One past its last letter.
  float width = 0;
  float size = 0;  ///< Of its largest letter.
};

/// Sets each line from x = 0.
std::vector<Line> SetLines(const Label& label, Sprites& sprites, std::vector<SetLetter>& letters) {
  std::vector<Line> lines(1);
  float x = 0;
  for (const auto& [code, style] : ReadLetters(label.text(), label.richText)) {
    const float size = label.size * style.scale;
    Line& line = lines.back();
    line.size = std::max(line.size, size);
    if (code == '\n') {
      lines.push_back({.end = letters.size()});
      x = 0;
      continue;
    }
    const LetterSprite& sprite = sprites.Letter(code);
    // Blanks at the end of a line don't count towards its width.
    if (!sprite.box.empty()) {
      letters.push_back({&sprite, {x, 0}, size, style});
      line.end = letters.size();
      line.width = x + sprite.advance * size;
    }
    x += (sprite.advance + label.spacing) * size;
  }
  return lines;
}

}  // namespace

std::vector<SetLetter> SetText(const Label& label, const Area& area, Sprites& sprites) {
  std::vector<SetLetter> letters;
  const std::vector<Line> lines = SetLines(label, sprites, letters);
  const float side = static_cast<float>(label.align) / 2;

  // First with the top of the first line's capitals at zero, and the aligned side too.
  float baseline = 0;
  float widest = 0;
  size_t next = 0;
  for (const Line& line : lines) {
    const bool first = &line == &lines.front();
    baseline -= line.size * (first ? sprites.typeface().capHeight() : kLineHeight);
    widest = std::max(widest, line.width);
    for (; next < line.end; ++next) letters[next].start += Vector2(-line.width * side, baseline);
  }

  const float room = area.size().x;
  const float fit = room > 0 && widest > room ? room / widest : 1;
  for (SetLetter& letter : letters) {
    letter.start = area.At({side, 0.5f}) + (letter.start - Vector2(0, baseline / 2)) * fit;
    letter.size *= fit;
  }
  return letters;
}

}  // namespace engine

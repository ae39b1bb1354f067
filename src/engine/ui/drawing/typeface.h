#pragma once

#include <memory>

#include "engine/picture/pixels.h"
#include "engine/ui/rect.h"

namespace engine {

class ContentFiles;

/// The shape of one letter. Lengths are shares of the font's size, from its start on the baseline.
struct Glyph {
  float advance = 0;
  /// What `field` covers: the letter and `Typeface::kReach` around it. Empty for a blank.
  Area box;
  /// In every channel, the distance to the letter's edge: a half on the edge, more inside.
  Pixels field;
};

/// The interface's font, with a second one behind it for the letters that it lacks. Letters come as
/// distance fields, which stay sharp at any size and give outlines for nothing.
class Typeface {
 public:
  /// How far from a letter's edge its field falls to 0, as a share of the font's size.
  static constexpr float kReach = 0.2f;

  /// Throws `ContentError` when a font is missing or unreadable.
  explicit Typeface(const ContentFiles& content);
  ~Typeface();

  /// A box stands for a letter that neither font has.
  Glyph Render(char32_t code) const;
  /// The height of a capital, as a share of the font's size.
  float capHeight() const { return capHeight_; }

 private:
  struct Fonts;

  std::unique_ptr<Fonts> fonts_;
  float capHeight_ = 0;
};

}  // namespace engine

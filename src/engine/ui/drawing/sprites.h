#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/typeface.h"

namespace engine {

class Texture;

/// A letter in the atlas; see `Glyph`.
struct LetterSprite {
  float advance = 0;
  Area box;
  Area place;
};

/// Puts letters and pictures into the atlas when they are first shown, and finds them again. Their
/// colours there are multiplied by their alpha.
class Sprites {
 public:
  explicit Sprites(const ContentFiles& content) : content_(content) { Clear(); }

  const LetterSprite& Letter(char32_t code);
  /// Adds one more of the common letters ahead of its use, once any text has been shown. A letter
  /// takes milliseconds, so a new word in mid-game would cost a frame.
  void PrepareNextLetter();
  /// A copy of `texture` that is sharp when it is shown `height` pixels high.
  Area Picture(const Texture& texture, float height);
  Area white() const { return white_; }
  /// Opens the fonts on first use.
  const Typeface& typeface();

  Atlas& atlas() { return atlas_; }
  /// Something found no room since the last `Clear`, and shows as white.
  bool overflowed() const { return overflowed_; }
  /// Empties the atlas, and makes it taller if it overflowed.
  void Clear();

 private:
  struct PictureSprite {
    Ref<const Texture> source;
    Area place;
  };

  Area Add(Pixels patch);

  const ContentFiles& content_;
  std::optional<Typeface> typeface_;
  Atlas atlas_;
  Area white_;
  bool overflowed_ = false;
  char32_t nextToPrepare_ = '!';
  std::unordered_map<char32_t, LetterSprite> letters_;
  std::map<std::pair<const Texture*, int>, PictureSprite> pictures_;  ///< By texture and height.
};

}  // namespace engine

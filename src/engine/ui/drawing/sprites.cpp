/*
 * Fills the atlas on demand: a letter or picture is rendered at its first request, packed by `Add`
 * and remembered in a map, so later requests only look it up. What finds no room gets the place of
 * the white dot and sets `overflowed_`, which lasts until `Clear` starts a new atlas and forgets
 * both maps. Places and letter references handed out before a `Clear` must not be used after it.
 */
#include "engine/ui/drawing/sprites.h"

#include <stb_image_resize.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/picture/texture.h"

namespace engine {
namespace {

// Pictures are kept at heights that are powers of two, between these.
constexpr float kLowestPicture = 32;
constexpr float kHighestPicture = 512;

/// A painted texture is painted anew at that height; a file can only be made smaller.
Pixels PixelsAt(const Texture& texture, int height) {
  if (texture.file.empty()) {
    const float width = std::ceil(static_cast<float>(height) * texture.size.x / texture.size.y);
    return Premultiplied(
        PaintLayers(texture.layers, static_cast<int>(width), height, texture.tiled));
  }
  Pixels whole = Premultiplied(texture.MakePixels());
  if (whole.height <= height) return whole;
  // The width follows the height: 300 by 200 at height 128 becomes 192 by 128. Very narrow
  // pictures keep at least one column.
  Pixels small(std::max(1, whole.width * height / whole.height), height);
  stbir_resize_uint8(whole.bytes.data(), whole.width, whole.height, 0, small.bytes.data(),
                     small.width, small.height, 0, Pixels::kChannels);
  return small;
}

}  // namespace

const LetterSprite& Sprites::Letter(char32_t code) {
  if (const auto found = letters_.find(code); found != letters_.end()) return found->second;
  Glyph glyph = typeface().Render(code);
  const Area place = glyph.box.empty() ? white_ : Add(std::move(glyph.field));
  return letters_[code] = {glyph.advance, glyph.box, place};
}

void Sprites::PrepareNextLetter() {
  // The first `Letter` call from elsewhere opens the fonts, so until then this does nothing. It
  // stops after 'z'.
  if (typeface_ && nextToPrepare_ <= 'z') Letter(nextToPrepare_++);
}

Area Sprites::Picture(const Texture& texture, float height) {
  const float wanted = std::clamp(height, kLowestPicture, kHighestPicture);
  // A height of 100 gives 128, 20 is raised to 32 and 900 lowered to 512. The fraction goes first,
  // so 64.5 gives 64.
  const auto level = static_cast<int>(std::bit_ceil(static_cast<unsigned>(wanted)));
  PictureSprite& sprite = pictures_[{&texture, level}];
  // An unset source marks an entry that the lookup has just made.
  if (!sprite.source) sprite = {texture, Add(PixelsAt(texture, level))};
  return sprite.place;
}

const Typeface& Sprites::typeface() { return typeface_ ? *typeface_ : typeface_.emplace(content_); }

void Sprites::Clear() {
  atlas_ = Atlas(overflowed_ ? std::min(2 * atlas_.height(), Atlas::kTallest) : atlas_.height());
  letters_.clear();
  pictures_.clear();
  overflowed_ = false;
  Pixels dot(1, 1);
  dot.Set(0, 0, kWhite);
  // This has to follow the new atlas and the reset flag, as `white_` still holds a place in the
  // old one.
  white_ = Add(std::move(dot));
}

Area Sprites::Add(Pixels patch) {
  const std::optional<Area> place = atlas_.Add(std::move(patch));
  overflowed_ = overflowed_ || !place;
  return place.value_or(white_);
}

}  // namespace engine

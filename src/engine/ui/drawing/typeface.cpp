/*
 * Renders single letters with FreeType as distance fields and measures them in shares of the
 * font's size. The constructor opens both fonts at a fixed pixel size and takes the height of
 * capitals from the main one. `Render` then picks a font for each letter, fills the letter as a
 * bitmap and turns that into a field. Both steps work in the face's one glyph slot, so each call
 * overwrites what the last one left there.
 */
#include "engine/ui/drawing/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <string>

#include "engine/content/content_files.h"

namespace engine {
namespace {

constexpr const char* kMainFont = "fonts/LeagueSpartan-ExtraBold.otf";
constexpr const char* kFallbackFont = "fonts/DejaVuSans-Bold.ttf";
constexpr float kPixelsPerEm = 80;

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

/// From FreeType's 64ths of a pixel.
float ToEms(FT_Pos length) { return static_cast<float>(length) / 64 / kPixelsPerEm; }

Library OpenLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  // In pixels: 0.2 of 80 is 16 on each side of the letter. "bsdf" is the module that makes fields
  // from bitmaps, the way `Render` goes.
  const auto spread = static_cast<FT_Int>(Typeface::kReach * kPixelsPerEm);
  FT_Property_Set(library, "bsdf", "spread", &spread);
  return {library, &FT_Done_FreeType};
}

/// A face, which its library frees, and the file that it reads from.
struct Font {
  void Open(FT_Library library, const ContentFiles& content, const char* path) {
    // A missing file becomes empty bytes, which FreeType refuses, so it ends in the same error as
    // a broken one. FreeType doesn't copy the bytes: they must stay unchanged as long as the face
    // is in use.
    bytes = content.Read(path).value_or("");
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
      throw ContentError(fmt::format("{}: missing, or no font", path));
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(kPixelsPerEm));
  }

  std::string bytes;
  FT_Face face = nullptr;
};

Pixels ToField(const FT_Bitmap& bitmap) {
  Pixels field(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  auto out = field.bytes.begin();
  // FreeType's first row is the top one, while the field starts with its bottom row.
  for (int y = field.height - 1; y >= 0; --y) {
    for (int x = 0; x < field.width; ++x) {
      out = std::fill_n(out, Pixels::kChannels, bitmap.buffer[y * bitmap.pitch + x]);
    }
  }
  return field;
}

}  // namespace

struct Typeface::Fonts {
  Font main;
  Font fallback;
  Library library = OpenLibrary();  ///< Last, so that it goes before the bytes do.
};

Typeface::Typeface(const ContentFiles& content) : fonts_(std::make_unique<Fonts>()) {
  fonts_->main.Open(fonts_->library.get(), content, kMainFont);
  fonts_->fallback.Open(fonts_->library.get(), content, kFallbackFont);
  FT_Load_Char(fonts_->main.face, 'H', FT_LOAD_NO_HINTING);
  capHeight_ = ToEms(fonts_->main.face->glyph->metrics.horiBearingY);
}

// Defined here because `Fonts` must be complete where the pointer to it is destroyed.
Typeface::~Typeface() = default;

Glyph Typeface::Render(char32_t code) const {
  // Index 0 means that the font lacks the letter. The fallback is not asked, so a letter that it
  // lacks too comes out as its own missing-glyph box.
  const bool inMain = FT_Get_Char_Index(fonts_->main.face, code) != 0;
  FT_Face face = inMain ? fonts_->main.face : fonts_->fallback.face;
  // A field made from the filled letter is many times quicker than one made from its curves.
  if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
  FT_GlyphSlot slot = face->glyph;
  Glyph glyph{.advance = ToEms(slot->advance.x)};
  // A blank has no bitmap to convert; it keeps its advance and an empty box.
  if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return glyph;

  glyph.field = ToField(slot->bitmap);
  // Read only now, since making the field has moved the corner outwards by the spread.
  const Vector2 bottomLeft(slot->bitmap_left, slot->bitmap_top - glyph.field.height);
  const Vector2 topRight = bottomLeft + Vector2(glyph.field.width, glyph.field.height);
  // The box runs between the centres of the outermost pixels, so a field 41 pixels wide covers 40
  // / 80 = 0.5 of the font's size.
  glyph.box = {(bottomLeft + 0.5f) / kPixelsPerEm, (topRight - 0.5f) / kPixelsPerEm};
  return glyph;
}

}  // namespace engine

/*
 * Makes a texture's pixels from one of two sources: its painted layers, optionally turned into a
 * normal map, or a PNG file when one is named.
 */
#include "engine/picture/texture.h"

#include "engine/engine.h"

namespace engine {

void Texture::Describe(Type<Texture>& type) {
  type.Field("file", &Texture::file)
      .Field("size", &Texture::size)
      .Field("layers", &Texture::layers)
      .Field("tiled", &Texture::tiled)
      .Field("relief", &Texture::relief);
}

void Texture::Check(const Node& node) const {
  constexpr float kLargestSide = 2048;  // What every OpenGL ES 3.0 device can hold.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
    node.Fail("\"size\" must be from 1 to 2048");
  }
}

Pixels Texture::MakePixels() const {
  if (file.empty()) {
    // The casts drop fractions, so 64.9 becomes 64; the least size of 1 that Check demands leaves
    // at least one pixel.
    Pixels painted = PaintLayers(layers, static_cast<int>(size.x), static_cast<int>(size.y), tiled);
    return relief > 0 ? ToNormalMap(painted, relief) : painted;
  }
  const std::optional<std::string> bytes = engine().content().Read(file);
  // A missing file and one that can't be decoded both end up at the error below.
  if (std::optional<Pixels> decoded = bytes ? DecodePng(*bytes) : std::nullopt) return *decoded;
  engine().log().Error(fmt::format("Could not read the picture {}", file), {.context = name()});
  return {1, 1};
}

}  // namespace engine

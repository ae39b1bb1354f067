#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A picture in memory. Like the screen, it starts at the bottom left.
struct Pixels {
  static constexpr int kChannels = 4;

  Pixels() = default;
  /// All clear.
  Pixels(int width, int height);

  Color At(int x, int y) const;
  void Set(int x, int y, Color color);

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;  ///< Red, green, blue and straight alpha, row after row.
};

/// With each colour multiplied by its alpha, which is how textures are filtered and blended.
Pixels Premultiplied(Pixels pixels);

/// Nothing when `bytes` is no PNG file.
std::optional<Pixels> DecodePng(std::string_view bytes);
/// Throws when the file can't be written.
void WritePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace engine

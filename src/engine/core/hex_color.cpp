/*
 * Turns hex colour text into channels by way of one 32-bit number.
 */
#include "engine/core/hex_color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so it must reach the end.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get full alpha: ff8000 becomes ff8000ff.
  if (!hasAlpha) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine

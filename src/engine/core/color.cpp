/*
 * Converts colours to hue, saturation and value and back, and compares them with a small
 * tolerance.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

Hsv ToHsv(Color color) {
  const float value = std::max({color.r, color.g, color.b});
  const float spread = value - std::min({color.r, color.g, color.b});
  // Greys and black have no hue, and would divide by zero below.
  if (spread <= 0 || value <= 0) return {0, 0, value};

  float sixths = 4 + (color.r - color.g) / spread;
  if (value == color.r) {
    sixths = (color.g - color.b) / spread;
  } else if (value == color.g) {
    sixths = 2 + (color.b - color.r) / spread;
  }
  // For (1, 0, 0.5) sixths is -0.5, which wraps to 5.5 and gives a hue of about 0.917.
  return {(sixths < 0 ? sixths + 6 : sixths) / 6, spread / value, value};
}

Color FromHsv(Hsv hsv) {
  const float sixths = (hsv.hue - std::floor(hsv.hue)) * 6;
  const auto channel = [&](float start) {
    // At hue 0, k is 5, 3 and 1, so full saturation leaves only red lit.
    const float k = std::fmod(start + sixths, 6.0f);
    return hsv.value * (1 - Clamp01(hsv.saturation) * Clamp01(std::min(k, 4 - k)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

bool NearlyEqual(Color x, Color y) {
  const Color gap = x - y;
  // Compares squared distance, so colours less than 0.00001 apart count as equal.
  return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < 1e-10f;
}

}  // namespace engine

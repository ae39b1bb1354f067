#pragma once

namespace engine {

/// A colour as it is shown (sRGB), with straight alpha. Channels are normally 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(Color x, float k) {
    return {x.r * k, x.g * k, x.b * k, x.a * k};
  }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Hue, saturation and value, each 0..1.
struct Hsv {
  float hue = 0;
  float saturation = 0;
  float value = 0;
};

Hsv ToHsv(Color color);
/// An opaque colour. The hue wraps round; the saturation is clamped to 0..1.
Color FromHsv(Hsv hsv);
bool NearlyEqual(Color x, Color y);

}  // namespace engine

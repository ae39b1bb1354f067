#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace engine {

/// A generator that gives the same draws for a seed on every platform, which the standard
/// library's distributions don't promise.
class Random {
 public:
  explicit Random(std::int32_t seed) { Seed(seed); }

  void Seed(std::int32_t seed) { state_ = static_cast<std::uint32_t>(seed); }

  /// From `min` up to but not including `end`; `min` when that range is empty.
  int Below(int min, int end);
  /// From `min` to `max`, both included.
  float Between(float min, float max);
  /// From 0 to 1, both included.
  float Fraction();
  /// An opaque colour whose hue, saturation and value lie between those of the two bounds.
  Color ColorBetween(Hsv min, Hsv max);

 private:
  std::uint32_t Next();

  std::uint64_t state_ = 0;
};

}  // namespace engine

#include "engine/core/random.h"

#include "engine/core/math.h"

namespace engine {

int Random::Below(int min, int end) {
  if (end <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

float Random::Between(float min, float max) { return Lerp(min, max, Fraction()); }

float Random::Fraction() {
  constexpr std::uint32_t kLargest = (1U << 24) - 1;  // All that a float holds exactly.
  return static_cast<float>(Next() >> 8) / kLargest;
}

Color Random::ColorBetween(Hsv min, Hsv max) {
  // Braces fix the order of the draws.
  return FromHsv({Between(min.hue, max.hue), Between(min.saturation, max.saturation),
                  Between(min.value, max.value)});
}

// SplitMix64. Stored shuffle seeds rely on this sequence: changing it reorders players' levels.
std::uint32_t Random::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

}  // namespace engine

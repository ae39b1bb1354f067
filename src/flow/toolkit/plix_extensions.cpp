/*
 * Implements the shared helpers for random values, layers, transforms, ranges, angles and short
 * number text. They keep no state: random helpers advance the generator passed in, and layer names
 * are resolved through the engine's layers on each call. Remap builds on NormalizeValue, and both
 * ToKMBFormat overloads end in the float one.
 */
#include "flow/toolkit/plix_extensions.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace vaultrix {
inline namespace PlixUtilities {
namespace PlixExtensions {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

/// One suffix of the short number text.
struct Magnitude {
  double above;  ///< It serves numbers further from zero than this.
  double unit;   ///< What 1 stands for.
  int decimals;  ///< The most that are written.
  char suffix;
};

// Ordered from largest to smallest, because ToKMBFormat takes the first entry that the number
// exceeds.
constexpr std::array<Magnitude, 3> kMagnitudes{{
    {1e9, 1e9, 3, 'B'},
    {999'999, 1e6, 2, 'M'},
    {999, 1e3, 1, 'K'},
}};

/// Drops the zeros at the end of the decimals, and then a point left with none.
std::string WithoutTrailingZeros(std::string text) {
  // Text without a point is left alone, or 100 would shrink to 1. Otherwise 1.50 becomes 1.5 and
  // 2.00 becomes 2.
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

Vector3 RandomScale(engine::Random& random, float min, float max, bool separateAxes) {
  // The single draw fills all three axes; separateAxes then replaces y and z, which costs two more
  // draws from the generator.
  Vector3 scale(random.Between(min, max));
  if (separateAxes) {
    scale.y = random.Between(min, max);
    scale.z = random.Between(min, max);
  }
  return scale;
}

float RandomSign(engine::Random& random, float value) {
  return random.Fraction() < 0.5f ? value : -value;
}

bool IsInLayerMask(const SceneObject& obj, std::string_view layerName) {
  return obj.layer() == obj.engine().layers().IndexOf(layerName);
}

bool IsInLayerMask(const SceneObject& obj, LayerNames layersName) {
  return obj.engine().layers().MaskOf(layersName).Has(obj.layer());
}

bool Contains(const engine::Layers& layers, engine::LayerMask mask, std::string_view layerName) {
  return mask.Has(layers.IndexOf(layerName));
}

bool Contains(const engine::Layers& layers, engine::LayerMask mask, LayerNames layersName) {
  return mask == layers.MaskOf(layersName);
}

void SetLayer(SceneObject& obj, int layer) { obj.setLayer(layer); }

void SetLayerRecursively(SceneObject* obj, int layer) {
  if (obj == nullptr) return;
  obj->ForEachInHierarchy(engine::Search::IncludeInactive,
                          [layer](SceneObject& part) { part.setLayer(layer); });
}

void ResetTransform(Transform& transform) {
  transform.setPosition(Vector3(0));
  transform.setLocalRotation(kNoRotation);
  transform.setLocalScale(Vector3(1));
}

float Remap(float value, float from1, float to1, float from2, float to2, bool clampValue) {
  // The clamp treats from1 as the lower end, so it needs from1 <= to1.
  if (clampValue) value = value < from1 ? from1 : std::min(value, to1);
  return from2 + (to2 - from2) * NormalizeValue(value, from1, to1);
}

float GetRangedValueFromNormalized(float value, float rangeMin, float rangeMax) {
  // Equals rangeMin + (rangeMax - rangeMin) * value: 0.25 in 10..20 gives 12.5. Values outside
  // 0..1 land outside the range.
  return rangeMin - (rangeMin - rangeMax) * value;
}

// The two bounds must differ, as their difference is the divisor. The result is not clamped.
float NormalizeValue(float value, float minValue, float maxValue) {
  return (value - minValue) / (maxValue - minValue);
}

float RoundToCeiling(float value, float round) { return std::ceil(value / round) * round; }
float RoundToFloor(float value, float round) { return std::floor(value / round) * round; }
// Under the default rounding mode, 25 and 35 with a step of 10 give 20 and 40.
float RoundToNearest(float value, float round) { return std::nearbyint(value / round) * round; }

float WrapAngle(float angle) {
  // fmod keeps the sign of the angle: 270 gives -90, while -270 stays -270.
  angle = std::fmod(angle, kFullTurn);
  return angle > kHalfTurn ? angle - kFullTurn : angle;
}

float UnwrapAngle(float angle) {
  // For example, -90 and -450 both give 270. Angles from 0 up are returned unchanged, even above a
  // full turn.
  return angle >= 0 ? angle : kFullTurn - std::fmod(-angle, kFullTurn);
}

float ClampAngle(float angle, float from, float to) {
  if (angle < 0) angle += kFullTurn;
  // The upper half of the turn stands for negative angles. With limits -30 and 45, 300 is raised
  // to 330, 90 is lowered to 45, and -10 becomes 350 and stays.
  return angle > kHalfTurn ? std::max(angle, from + kFullTurn) : std::min(angle, to);
}

std::string ToKMBFormat(float num) {
  for (const Magnitude& magnitude : kMagnitudes) {
    if (std::abs(num) > magnitude.above) {
      // Rounding a count of the last decimal keeps halves away from zero, as 1150 gives 1.2K.
      const double lastDigit = magnitude.unit / std::pow(10, magnitude.decimals);
      // For 1234567 the last digit is worth 10000, so 123.4567 rounds to 123 and the text is
      // 1.23M.
      const double rounded = std::round(num / lastDigit) * lastDigit / magnitude.unit;
      // Fixed notation, so that every whole digit is written even for the largest floats.
      return WithoutTrailingZeros(fmt::format("{:.{}f}", rounded, magnitude.decimals)) +
             magnitude.suffix;
    }
  }
  return fmt::format("{}", num);
}

// A float holds every whole number only up to 16777216, so larger ones may be rounded before
// formatting.
std::string ToKMBFormat(int num) { return ToKMBFormat(static_cast<float>(num)); }

}  // namespace PlixExtensions
}  // namespace PlixUtilities
}  // namespace vaultrix

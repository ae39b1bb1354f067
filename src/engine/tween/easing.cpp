#include "engine/tween/easing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

/// The forms of a curve, in the order in which `Easing` lists them.
enum class Form { In, Out, InOut };
constexpr int kFormCount = 3;

/// Four hops, each a quarter as high as the one after it.
float BounceIn(float t) {
  struct Hop {
    float middle, halfWidth;
  };
  constexpr float kHalfWidthOfLastHop = 8;
  constexpr float kLength = 22;
  constexpr std::array<Hop, 4> kHops{{{1, 1}, {4, 2}, {10, 4}, {kLength, kHalfWidthOfLastHop}}};
  float height = 0;
  for (const Hop& hop : kHops) {
    const float offset = t * kLength - hop.middle;
    height = std::max(height, hop.halfWidth * hop.halfWidth - offset * offset);
  }
  return height / (kHalfWidthOfLastHop * kHalfWidthOfLastHop);
}

float ExpoIn(float t) { return std::exp2(10 * (t - 1)); }

/// The `In` form of each family, from which the other two are mirrored.
float EaseIn(Easing family, float t, float overshoot) {
  constexpr float kElasticPeriod = 0.3f;
  switch (family) {
    case Easing::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Easing::InQuad:
      return t * t;
    case Easing::InCubic:
      return t * t * t;
    case Easing::InQuart:
      return t * t * t * t;
    case Easing::InQuint:
      return t * t * t * t * t;
    case Easing::InExpo:
      return ExpoIn(t);
    case Easing::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Easing::InElastic:
      return ExpoIn(t) * std::cos((1 - t) * 2 * kPi / kElasticPeriod);
    case Easing::InBack:
      return t * t * ((overshoot + 1) * t - overshoot);
    default:
      return BounceIn(t);
  }
}

float EaseFamily(Easing easing, float t, float overshoot) {
  const int form = (static_cast<int>(easing) - static_cast<int>(Easing::InSine)) % kFormCount;
  const auto family = static_cast<Easing>(static_cast<int>(easing) - form);
  switch (static_cast<Form>(form)) {
    case Form::In:
      return EaseIn(family, t, overshoot);
    case Form::Out:
      return 1 - EaseIn(family, 1 - t, overshoot);
    default:
      return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2
                      : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
  }
}

/// Goes to the end and back, and stays there the last time.
float EaseFlash(Easing easing, float t, float flashes) {
  const float legs = 2 * std::max(1.0f, std::round(flashes)) - 1;
  const float height = 1 - std::abs(1 - std::fmod(t * legs, 2.0f));
  if (easing == Easing::Flash) return height;
  const int form = static_cast<int>(easing) - static_cast<int>(Easing::InFlash);
  return EaseFamily(static_cast<Easing>(static_cast<int>(Easing::InQuad) + form), height, 0);
}

}  // namespace

float Ease(Easing easing, float time, float overshoot) {
  if (time <= 0 || time >= 1 || easing == Easing::Linear) return Clamp01(time);
  return easing >= Easing::Flash ? EaseFlash(easing, time, overshoot)
                                 : EaseFamily(easing, time, overshoot);
}

}  // namespace engine

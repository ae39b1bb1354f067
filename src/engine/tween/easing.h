#pragma once

#include <array>

namespace engine {

// clang-format off
/// How a tween spreads its change over its time: `In` starts gently, `Out` ends gently.
enum class Easing {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

constexpr auto MemberNames(Easing) {
  return std::array{
      "Linear",
      "InSine", "OutSine", "InOutSine",
      "InQuad", "OutQuad", "InOutQuad",
      "InCubic", "OutCubic", "InOutCubic",
      "InQuart", "OutQuart", "InOutQuart",
      "InQuint", "OutQuint", "InOutQuint",
      "InExpo", "OutExpo", "InOutExpo",
      "InCirc", "OutCirc", "InOutCirc",
      "InElastic", "OutElastic", "InOutElastic",
      "InBack", "OutBack", "InOutBack",
      "InBounce", "OutBounce", "InOutBounce",
      "Flash", "InFlash", "OutFlash", "InOutFlash"};
}
// clang-format on

inline constexpr Easing kDefaultEasing = Easing::OutQuad;
/// Makes the back curves pass their end by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The share of the change that is made at `time`: exactly 0 up to time 0 and 1 from time 1 on.
/// `overshoot` is how far the back curves pull, and how often the flash curves reach their end.
float Ease(Easing easing, float time, float overshoot = kDefaultOvershoot);

}  // namespace engine

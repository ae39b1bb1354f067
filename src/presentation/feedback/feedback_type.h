#pragma once

#include <array>
#include <cstdint>

namespace vaultrix {

/// The moments of play that deserve a reaction. Content decides what answers each.
enum class FeedbackType : std::int32_t {
  Bounce,
  DiamondPickUp,
  Fever,
  Finish,  ///< Either runner crossed a finish line.
  HitObstacle,
  Jump,
  Landing,
  Medals,
  Splash,
  TrampolinePickUp,
  Upgrade,
};

constexpr auto MemberNames(FeedbackType) {
  return std::array{"Bounce",  "DiamondPickUp", "Fever",  "Finish",           "HitObstacle", "Jump",
                    "Landing", "Medals",        "Splash", "TrampolinePickUp", "Upgrade"};
}

}  // namespace vaultrix

#pragma once

#include <array>

#include "flow/plix_behavior.h"

namespace vaultrix {

/// A coloured patch of ground. A jump off it leaves a beam of its colour; off a yellow one, the
/// jump is Perfect.
class Target final : public PlixBehavior {
 public:
  enum class TargetRank { Red, Orange, Yellow };

  static void Describe(engine::Type<Target>& type);

  /// A runner jumped off it. It is never used up.
  TargetRank Jumped();

  TargetRank rank = TargetRank::Red;
  Ref<Template> beamTemplate;  ///< Its first mesh renderer takes the target's colour.

 private:
  void OnCreate() override;

  /// Gives the beam its height and depth: the parent that the target was authored under. A copy
  /// that is put under a lane's root keeps the original's, so its beam still stands on it.
  Ref<Transform> beamAnchor_;
};

constexpr auto MemberNames(Target::TargetRank) { return std::array{"Red", "Orange", "Yellow"}; }

}  // namespace vaultrix

#pragma once

#include <functional>

#include "flow/engine_names.h"

namespace vaultrix {

/// Diamond sprites that burst out of one point of the screen and then fly to another.
struct FlyingDiamonds {
  /// The most that fly at once, whatever the amount.
  static constexpr int kMost = 100;
  /// How much longer than their staggering a text takes to count a swarm in.
  static constexpr float kCountSeconds = 0.6f;

  /// Makes `count` diamonds under `parent`. A single one doesn't spread.
  void Launch(int count, SceneObject& parent) const;

  Ref<Template> diamondTemplate;
  Vector3 start{0};
  Vector2 randomOffset{0};  ///< How far they spread from `start`, either way on each axis.
  /// Seconds that a diamond waits, by its place in the swarm: above 0 and up to 1.
  std::function<float(float)> delayAt;
  /// Asked when a diamond has spread.
  std::function<Vector3()> goal;
  float flightSeconds = 0;
};

}  // namespace vaultrix

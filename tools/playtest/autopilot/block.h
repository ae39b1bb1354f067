#pragma once

#include <glm/common.hpp>

#include "engine/physics/collider.h"

namespace playtest {

using engine::Vector3;

/// A collider's form and place at one moment.
struct Block {
  static Block Of(const engine::Collider& collider);

  /// The point of its core that is nearest to `point`.
  Vector3 Nearest(Vector3 point) const {
    return turned ? NearestWhenTurned(point) : glm::clamp(point, center - core, center + core);
  }
  Vector3 NearestWhenTurned(Vector3 point) const;
  /// Half the size of the box around it, along the world's axes.
  Vector3 extents() const;

  Vector3 center{0};
  Vector3 core{0};  ///< Half its size without the rounding.
  float radius = 0;
  engine::Quaternion rotation = engine::kNoRotation;
  bool turned = false;
};

/// The block at `t` of the way between two others.
Block Between(const Block& from, const Block& to, float t);
/// About how far the furthest point of one is from the same point of the other.
float Difference(const Block& a, const Block& b);

}  // namespace playtest

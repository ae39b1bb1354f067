/*
 * Reads a collider as a rounded box in world space, a core grown by a radius, and does the sums on
 * such blocks that need no collider any more.
 */
#include "playtest/autopilot/block.h"

#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/scene/transform.h"

namespace playtest {

Block Block::Of(const engine::Collider& collider) {
  const engine::Transform& transform = collider.transform();
  const auto [core, radius] = collider.FormAt(glm::abs(transform.worldScale()));
  // With no core the form is a ball, which no rotation changes, so Nearest() can keep to its plain
  // clamp.
  const bool turned =
      core != Vector3(0) && !engine::NearlyEqual(transform.rotation(), engine::kNoRotation);
  return {transform.ToWorldPoint(collider.center), core, radius,
          turned ? transform.rotation() : engine::kNoRotation, turned};
}

Vector3 Block::NearestWhenTurned(Vector3 point) const {
  const Vector3 local = glm::conjugate(rotation) * (point - center);
  return center + rotation * glm::clamp(local, -core, core);
}

Vector3 Block::extents() const {
  Vector3 sum(radius);
  for (const Vector3 axis : {engine::kRight, engine::kUp, engine::kForward}) {
    sum += glm::abs(rotation * (axis * core));
  }
  return sum;
}

Block Between(const Block& from, const Block& to, float t) {
  return {engine::Lerp(from.center, to.center, t), engine::Lerp(from.core, to.core, t),
          engine::Lerp(from.radius, to.radius, t), engine::Slerp(from.rotation, to.rotation, t),
          from.turned || to.turned};
}

float Difference(const Block& a, const Block& b) {
  const float alike = glm::dot(a.rotation, b.rotation);
  // The dot product is the cosine of half the angle between the two, so this is the chord of the
  // turn at radius 1: about 1.41 for a quarter turn. Squaring makes q and -q count as equal, and
  // the max keeps rounding from giving a negative root.
  const float angle = 2 * std::sqrt(std::max(0.0f, 1 - alike * alike));
  return glm::distance(a.center, b.center) + glm::distance(a.core, b.core) +
         std::abs(a.radius - b.radius) + angle * glm::length(a.core);
}

}  // namespace playtest

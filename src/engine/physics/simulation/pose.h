#pragma once

// The simulation works in double precision: in single precision a runner hops and sinks.

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace engine {

inline btVector3 Precise(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion Precise(Quaternion q) {
  q = Normalized(q);
  return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline Vector3 Rounded(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline Quaternion Rounded(const btQuaternion& q) {
  return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
          static_cast<float>(q.z())};
}

/// A place and an attitude.
struct Pose {
  friend bool operator==(const Pose&, const Pose&) = default;

  btTransform precise() const { return btTransform(Precise(rotation), Precise(position)); }

  Vector3 position{0};
  Quaternion rotation = kNoRotation;
};

}  // namespace engine

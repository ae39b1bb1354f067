#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;
constexpr float kTinySquaredLength = 1e-10f;

float WrapDegrees(float radians) {
  const float degrees = Degrees(radians);
  // Rounding must not turn an angle of nothing into a full turn.
  constexpr float kRounding = 1e-4f;
  return degrees < -kRounding ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

bool NearlyEqual(Vector2 a, Vector2 b) { return glm::dot(a - b, a - b) < kTinySquaredLength; }

bool NearlyEqual(Vector3 a, Vector3 b) { return glm::dot(a - b, a - b) < kTinySquaredLength; }

bool NearlyEqual(Quaternion a, Quaternion b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }

Vector3 Normalized(Vector3 vector) {
  const float length = glm::length(vector);
  return length < kTinyLength ? Vector3(0) : vector / length;
}

Quaternion Normalized(Quaternion rotation) {
  const float length = glm::length(rotation);
  return length < kTinyLength ? kNoRotation : rotation / length;
}

Vector3 DivideOrZero(Vector3 vector, Vector3 divisor) {
  for (int axis = 0; axis < 3; ++axis) {
    vector[axis] = divisor[axis] != 0 ? vector[axis] / divisor[axis] : 0;
  }
  return vector;
}

Quaternion FromEuler(Vector3 degrees) {
  return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
         glm::angleAxis(Radians(degrees.z), kForward);
}

Vector3 ToEuler(Quaternion rotation) {
  const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
  const Vector3 right = axes[0];
  const Vector3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, the other two turns share one axis: y takes it all.
  constexpr float kVertical = 1e-4f;
  if (level < kVertical) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-right.z, right.x)), 0};
  return {WrapDegrees(pitch), WrapDegrees(std::atan2(forward.x, forward.z)),
          WrapDegrees(std::atan2(right.y, axes[1].y))};
}

Quaternion TurnAbout(Vector3 axis, float degrees) {
  return Normalized(glm::angleAxis(Radians(degrees), Normalized(axis)));
}

Quaternion LookAlong(Vector3 forward, Vector3 up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3(0)) return kNoRotation;
  Vector3 x = Normalized(glm::cross(up, z));
  if (x == Vector3(0)) x = Normalized(kRight - z * z.x);
  if (x == Vector3(0)) x = glm::cross(kUp, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Inverse(Quaternion rotation) { return glm::conjugate(Normalized(rotation)); }

Vector3 Rotate(Quaternion rotation, Vector3 vector) { return rotation * vector; }

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
  return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t)));
}

Vector3 SmoothTowards(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                      float step) {
  // The exact solution of a critically damped spring, so it is the same at any frame rate.
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * step);
  const Vector3 offset = current - target;
  const Vector3 drift = (velocity + offset * stiffness) * step;
  const Vector3 nextOffset = (offset + drift) * decay;
  if (glm::dot(offset, nextOffset) < 0) {
    velocity = Vector3(0);
    return target;
  }
  velocity = (velocity - drift * stiffness) * decay;
  return target + nextOffset;
}

}  // namespace engine

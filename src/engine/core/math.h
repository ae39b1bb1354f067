#pragma once

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees.

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace engine {

// Like numbers, these start undefined unless they are initialised: write `Vector3 v{}`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kDown{0, -1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Quaternion kNoRotation{1, 0, 0, 0};
/// Acts as `kNoRotation` when it is used, and still compares unequal to it.
inline constexpr Quaternion kZeroQuaternion{0, 0, 0, 0};
inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

/// Linear interpolation with `t` clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// Equal to within a distance of 1e-5.
bool NearlyEqual(Vector2 a, Vector2 b);
bool NearlyEqual(Vector3 a, Vector3 b);
/// The same turn to within rounding. The zero quaternion equals nothing.
bool NearlyEqual(Quaternion a, Quaternion b);

/// The unit vector along `vector`, or zero when it is shorter than 1e-5.
Vector3 Normalized(Vector3 vector);
/// The unit quaternion of the same turn; no rotation for the zero quaternion.
Quaternion Normalized(Quaternion rotation);

/// Divides axis by axis; an axis whose divisor is 0 gives 0.
Vector3 DivideOrZero(Vector3 vector, Vector3 divisor);

/// Turns about z, then x, then y. A positive turn about x tips forward downwards.
Quaternion FromEuler(Vector3 degrees);
/// The inverse of `FromEuler`, each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion TurnAbout(Vector3 axis, float degrees);
/// The rotation that points +z along `forward`; no rotation when `forward` is zero.
Quaternion LookAlong(Vector3 forward, Vector3 up = kUp);
Quaternion Inverse(Quaternion rotation);
Vector3 Rotate(Quaternion rotation, Vector3 vector);
/// Spherical interpolation the short way round, with `t` clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

/// One step of critically damped motion that reaches `target` in about `smoothTime` seconds and
/// never passes it. `velocity` is carried from step to step.
Vector3 SmoothTowards(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                      float step);

}  // namespace engine

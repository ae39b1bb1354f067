#pragma once

#include <array>

#include "engine/picture/shapes/geometry.h"

namespace engine {

class Camera;

/// How the main camera sees the world in this frame. Shaders find the same in "frame.glsl".
struct CameraView {
  explicit CameraView(const Camera& camera);

  /// False only when nothing of `extent` can be on the screen.
  bool Sees(const Extent& extent) const;
  /// How far `point` is ahead of the camera.
  float DepthOf(Vector3 point) const { return glm::dot(point - position, forward); }

  Matrix worldToClip;
  Vector3 position;
  Vector3 right;
  Vector3 up;
  Vector3 forward;
  std::array<Vector4, 6> planes;  ///< Round what is seen, facing inwards.
};

}  // namespace engine

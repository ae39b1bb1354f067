#pragma once

#include "engine/picture/material.h"
#include "engine/scene/component.h"

namespace engine {

/// Sees the world along its object's forward axis. See `Picture::mainCamera`.
class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);
  void Check(const Node& node) const;

  /// Pixels from the bottom left of the screen, with the distance ahead of the camera as z.
  Vector3 WorldToScreen(Vector3 point) const;

  /// From the world to the camera's space, and from there to OpenGL's clip space.
  Matrix ViewMatrix() const;
  Matrix ProjectionMatrix() const;

  float fieldOfView = 60;  ///< Vertical, in degrees.
  float nearClip = 0.5f;
  float farClip = 200;
  Color backgroundColor = kBlack;  ///< Shows where there is no object and no sky.
  Ref<Material> sky;               ///< Drawn behind everything, when set.
};

}  // namespace engine

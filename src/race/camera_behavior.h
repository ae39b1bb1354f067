#pragma once

#include "flow/plix_behavior.h"

namespace engine {
class Camera;
}

namespace vaultrix {

/// The pivot of the camera rig. It follows the player; after the player's death it lets the camera
/// watch the opponent finish. The camera below it rests with no local rotation, so the rig's tilt
/// has to sit on an object between the two.
class CameraBehavior final : public PlixBehavior {
 public:
  static void Describe(engine::Type<CameraBehavior>& type);

  float smoothTime = 0.1f;  ///< Seconds that the pivot lags behind.
  // On an axis that it doesn't follow, the pivot goes to 0.
  bool followY = true;
  bool followX = true;
  bool followZ = true;
  Ref<engine::Camera> camera;  ///< Found when it is created.

 private:
  void OnCreate() override;
  void OnFrame() override;

  void OnMainMenu();
  void Follow(Vector3 runner, float delta);
  void Watch(Vector3 opponent, float delta);
  void ZoomTowards(float fieldOfView, float delta) const;

  Ref<Transform> _pivot;
  Vector3 _velocity{0};
  Vector3 _initialPosition{0};
  float _fov = 0;  ///< The camera's field of view at rest.
};

}  // namespace vaultrix

/*
 * Describes the camera's fields to the type system, rejects clip planes out of order, and projects
 * world points to the screen. WorldToScreen chains the view and projection matrices, which are
 * worked out anew on each call.
 */
#include "engine/picture/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"
#include "engine/scene/transform.h"

namespace engine {

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("sky", &Camera::sky);
}

void Camera::Check(const Node& node) const {
  if (nearClip <= 0 || farClip <= nearClip) node.Fail("expected 0 < nearClip < farClip");
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
  const Vector4 clip = ProjectionMatrix() * ViewMatrix() * Vector4(point, 1);
  if (clip.w == 0) return Vector3(0);
  // Maps -1..1 to pixels: 0.5 across a width of 800 gives 600. The third value is the depth in
  // front of the camera, negative behind it.
  return {(Vector2(clip) / clip.w + 1.0f) / 2.0f * Vector2(engine().screenSize()), clip.w};
}

Matrix Camera::ViewMatrix() const {
  // Points are shifted first and turned second, as glm::translate multiplies from the right.
  return glm::translate(glm::mat4_cast(Inverse(transform().rotation())), -transform().position());
}

Matrix Camera::ProjectionMatrix() const {
  constexpr float kNarrowest = 1;
  constexpr float kWidest = 179;
  const Vector2 screen(engine().screenSize());
  return glm::perspectiveLH_NO(Radians(std::clamp(fieldOfView, kNarrowest, kWidest)),
                               screen.x / screen.y, nearClip, farClip);
}

}  // namespace engine

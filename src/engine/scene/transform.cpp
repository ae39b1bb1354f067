/*
 * Works out world placement on demand. Each setter stores its value and marks this transform and
 * its descendants as stale. The first read through `world()` then calls `Refresh`, which brings
 * stale ancestors up to date first and caches the result. Setters in world space convert through
 * the parent and end in the local setters.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

Transform* Transform::parent() const {
  return object_.parent() != nullptr ? &object_.parent()->transform() : nullptr;
}

void Transform::setLocalPosition(Vector3 position) {
  localPosition_ = position;
  Invalidate();
}

void Transform::setLocalRotation(Quaternion rotation) {
  localRotation_ = Normalized(rotation);
  Invalidate();
}

void Transform::setLocalScale(Vector3 scale) {
  localScale_ = scale;
  Invalidate();
}

void Transform::CopyLocalPlacement(const Transform& other) {
  origin_ = other.origin_;
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  Invalidate();
}

void Transform::setOrigin(Vector3 origin) {
  origin_ = origin;
  Invalidate();
}

void Transform::setPosition(Vector3 position) {
  const Transform* above = parent();
  // The origin comes off last, because the local position counts from it. With an unturned parent
  // at x = 10 scaled by 2 and an origin of 1, a world x of 16 becomes (16 - 10) / 2 - 1 = 2.
  setLocalPosition((above != nullptr ? above->ToLocalPoint(position) : position) - origin_);
}

void Transform::setRotation(Quaternion rotation) {
  const Transform* above = parent();
  setLocalRotation(above != nullptr ? Inverse(above->rotation()) * Normalized(rotation) : rotation);
}

Vector3 Transform::ToLocalPoint(Vector3 point) const {
  const Transform* above = parent();
  const Vector3 inParent = above != nullptr ? above->ToLocalPoint(point) : point;
  return DivideOrZero(Rotate(glm::conjugate(localRotation_), inParent - origin_ - localPosition_),
                      localScale_);
}

void Transform::Refresh() const {
  const glm::mat3 axes = glm::mat3_cast(localRotation_);
  const Matrix local(Vector4(axes[0] * localScale_.x, 0), Vector4(axes[1] * localScale_.y, 0),
                     Vector4(axes[2] * localScale_.z, 0), Vector4(origin_ + localPosition_, 1));
  // Read before `world_` is replaced whole, revision included; otherwise the count would start
  // over and caches could miss a move.
  const std::uint32_t revision = world_.revision + 1;
  if (const Transform* above = parent()) {
    const World& outer = above->world();
    world_ = {outer.matrix * local, outer.rotation * localRotation_, outer.scale * localScale_,
              revision};
  } else {
    world_ = {local, localRotation_, localScale_, revision};
  }
  stale_ = false;
}

void Transform::Invalidate() {
  // Further changes before the next read stop here, so they neither walk the subtree nor call
  // `TellMoved` again.
  if (stale_) return;
  stale_ = true;
  object_.TellMoved();
  for (int i = 0; i < object_.childCount(); ++i) object_.child(i).transform().Invalidate();
}

}  // namespace engine

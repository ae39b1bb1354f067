#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

/// Where an object is. Local values are relative to its parent; the others are in the world.
class Transform final : public Referable {
 public:
  explicit Transform(SceneObject& object) : object_(object) {}

  SceneObject& object() const { return object_; }
  /// Null for a root object.
  Transform* parent() const;

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  void setLocalPosition(Vector3 position);
  void setLocalRotation(Quaternion rotation);
  void setLocalScale(Vector3 scale);
  void CopyLocalPlacement(const Transform& other);

  /// The point of the parent that the local position is measured from. Zero, except where the
  /// interface anchors a rectangle.
  Vector3 origin() const { return origin_; }
  void setOrigin(Vector3 origin);

  Vector3 position() const { return Vector3(matrix()[3]); }
  Quaternion rotation() const { return world().rotation; }
  /// The product of the scales down to this object: exact unless a turned child is stretched.
  Vector3 worldScale() const { return world().scale; }
  void setPosition(Vector3 position);
  void setRotation(Quaternion rotation);

  Vector3 right() const { return ToWorldDirection(kRight); }
  Vector3 up() const { return ToWorldDirection(kUp); }
  Vector3 forward() const { return ToWorldDirection(kForward); }

  /// Directions are turned and not scaled.
  Vector3 ToWorldDirection(Vector3 local) const { return Rotate(rotation(), local); }
  Vector3 ToWorldPoint(Vector3 local) const { return Vector3(matrix() * Vector4(local, 1)); }
  /// An axis that is scaled to nothing gives 0.
  Vector3 ToLocalPoint(Vector3 point) const;

  /// From local space to the world.
  const Matrix& matrix() const { return world().matrix; }
  /// Changes whenever the world placement may have, so that caches can tell cheaply.
  std::uint32_t revision() const { return world().revision; }

 private:
  friend class SceneObject;

  struct World {
    Matrix matrix{1};
    Quaternion rotation = kNoRotation;
    Vector3 scale{1};
    std::uint32_t revision = 0;
  };

  const World& world() const {
    if (stale_) Refresh();
    return world_;
  }
  void Refresh() const;
  void Invalidate();

  SceneObject& object_;
  Vector3 origin_{0};
  Vector3 localPosition_{0};
  Quaternion localRotation_ = kNoRotation;
  Vector3 localScale_{1};
  mutable World world_;
  mutable bool stale_ = true;  ///< When set, it is set on every descendant too.
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/physics/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class Body;
class Shape;
class Simulation;

/// A box with rounded edges, which every kind of collider is a case of: a box has no radius, a
/// sphere no core, and the core of a capsule is a line along y.
struct RoundedBox {
  friend bool operator==(const RoundedBox&, const RoundedBox&) = default;

  Vector3 core{0};  ///< Half the size of the box within the rounding.
  float radius = 0;
};

/// A shape that bodies meet and queries find, in the layer of its object. It follows its transform,
/// and belongs to the nearest `Body` at or above its object; without one, only code moves it.
/// Its fields are read when it is enabled.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);
  void Check(const Node& node) const;

  Collider();
  ~Collider() override;

  /// The body that carries it, or null.
  Body* body() const;
  /// The box around it where it stands now, also while it is switched off.
  Bounds bounds() const;
  /// Its form under a scale, of which no axis is negative.
  virtual RoundedBox FormAt(Vector3 scale) const = 0;

  Vector3 center{0};       ///< In its object's own space.
  bool isTrigger = false;  ///< Reports overlaps, and stops nothing.
  float friction = 0.7f;   ///< 0 or more. Those of two colliders that touch are multiplied.

 private:
  friend class Simulation;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnRearranged() override;

  std::unique_ptr<Shape> shape_;  ///< Its part in the simulation, while it runs.
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);
  RoundedBox FormAt(Vector3 scale) const override;

  Vector3 size{1};
};

/// Stays round: it grows with the largest axis of its scale.
class SphereCollider final : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);
  RoundedBox FormAt(Vector3 scale) const override;

  float radius = 0.5f;
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);
  RoundedBox FormAt(Vector3 scale) const override;

  float radius = 0.5f;
  float height = 2;  ///< From tip to tip.
};

}  // namespace engine

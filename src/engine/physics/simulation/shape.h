#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/pose.h"

namespace engine {

class Mover;

/// A collider's form and where that stands.
struct PlacedForm {
  /// In the world, or with `body` in that one's frame. The latter is worked out from local
  /// placements alone, so that it stays the same to the last bit while the body moves.
  static PlacedForm Of(const Collider& collider, const Body* body);

  RoundedBox geometry;
  Pose pose;
};

/// A running collider as the simulation last saw it.
class Shape {
 public:
  Shape(Collider& source, Simulation& owner);

  /// The shape behind a fixture or a hull.
  static Shape& Of(const btCollisionObject& object) {
    return *static_cast<Shape*>(object.getUserPointer());
  }

  /// Takes on another form and pose. The old form is deleted, so nothing may still use it.
  void Become(const PlacedForm& next);
  /// Where it is in the world, when its body is where the last step left it.
  btTransform Placement() const;
  btDbvtVolume VolumeAt(const btTransform& placement) const;
  /// Its least size from side to side.
  double thickness() const;

  Collider& collider;
  Simulation& simulation;
  const int id;
  const bool trigger;
  int layer;
  Mover* carrier = nullptr;  ///< Its body, in the simulation.

  PlacedForm placed;
  std::unique_ptr<btConvexShape> form;
  btTransform frame = btTransform::getIdentity();  ///< The pose of `placed`.

  btDbvtNode* leaf = nullptr;                  ///< Its place in the search tree.
  std::unique_ptr<btCollisionObject> fixture;  ///< What stops bodies, when it is solid scenery.
  std::vector<Shape*>* queue = nullptr;        ///< Where it waits to be looked at again.
};

/// Whether two forms overlap.
bool Overlap(const btConvexShape& a, const btTransform& placementA, const btConvexShape& b,
             const btTransform& placementB);

}  // namespace engine

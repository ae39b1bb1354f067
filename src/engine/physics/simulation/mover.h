#pragma once

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "engine/physics/simulation/pose.h"

namespace engine {

class Body;
class Shape;
class Simulation;

/// A running body in the simulation. It keeps three things in accord: the solver's body, the poses
/// of the last two steps, and the transform, which shows a pose in between and which code may
/// write.
class Mover {
 public:
  Mover(Body& source, Simulation& owner);

  /// The frame that its colliders are placed in, as of the last step.
  const btTransform& frame() const { return frame_; }
  /// Where the last step left it, or where code has put it since.
  Vector3 position() const;

  /// Null for none. The solver's body must be out of the world meanwhile.
  void SetHull(Shape* hull);
  Shape* hull() const { return hull_; }

  /// Takes over what code wrote to the transform. A turn is either shown at once or, when it is
  /// part of a step, spread over that step.
  void AdoptWrites(bool inStep);
  /// Puts the transform where the last step ended, and starts the next one there.
  void BeginStep();
  /// Hands the body's settings, velocities and forces to the solver.
  void Launch(float step);
  /// Takes the solver's result.
  void Land();
  /// Shows the pose at `fraction` of the last step.
  void Show(float fraction);

  Body& body;
  Simulation& simulation;
  btRigidBody solid;           ///< Stands at the centre of the hull, which is its centre of mass.
  std::vector<Shape*> shapes;  ///< Those that it carries, oldest first.
  btVector3 travel{0, 0, 0};   ///< How far the last step moved it.

 private:
  void PlaceSolid();

  btEmptyShape noHull_;
  Shape* hull_ = nullptr;
  btTransform frame_ = btTransform::getIdentity();
  Pose before_;
  Pose after_;
  Pose shown_;     ///< What was last written to the transform,
  Pose readBack_;  ///< and what that then read as, which rounding under a parent may change.
};

}  // namespace engine

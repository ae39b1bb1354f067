#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/scene/layers.h"

namespace engine {

class Shape;

/// The parts that a solver is built on, which have to exist before it does.
struct SolverParts {
  /// Contacts and pair tests come out of pools that are filled when they are made. Bullet's own
  /// sizes, 4096 of each, take 7 MB at double precision, while the busiest race needs about a
  /// hundred of either at once; past the pool they come from the heap.
  static constexpr int kPooled = 1024;

  static btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooled;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
    return info;
  }

  btDefaultCollisionConfiguration configuration{Pools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
};

/// The solver's world: the bodies and the solid scenery.
class Dynamics final : private SolverParts, public btDiscreteDynamicsWorld {
 public:
  /// Two solid shapes in contact.
  struct Touch {
    Shape* a;
    Shape* b;
    btVector3 point;
    btVector3 normal;  ///< From `b` towards `a`.
  };

  Dynamics();

  /// `meets` are the layers that it may touch.
  void Add(btCollisionObject& object, int layer, LayerMask meets);
  /// Does nothing when it isn't in the world.
  void Remove(btCollisionObject& object);

  /// Runs one step, and returns the contacts that this began with.
  const std::vector<Touch>& Step(float seconds);

 private:
  void solveConstraints(btContactSolverInfo& info) override;
  /// Scenery is moved by code alone, so there are no velocities to derive.
  void saveKinematicState(btScalar /*step*/) override {}
  void DropSeamContacts();
  void ListTouches();

  std::vector<Touch> touches_;
};

}  // namespace engine

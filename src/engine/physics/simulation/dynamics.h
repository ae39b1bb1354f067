#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/scene/layers.h"

namespace engine {

class Shape;

/// The parts that a solver is built on, which have to exist before it does.
struct SolverParts {
  /// Room for this many pairs of solid shapes that meet, and their contacts. Bullet's default of
  /// 4096 is over 7 MB in double precision, all written when an engine starts; a course moves a few
  /// bodies, and pairs beyond the pools are allocated one by one.
  static constexpr int kPooledPairs = 256;

  static btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return sizes;
  }

  btDefaultCollisionConfiguration configuration{PoolSizes()};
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

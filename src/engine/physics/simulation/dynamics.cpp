#include "engine/physics/simulation/dynamics.h"

#include "engine/physics/simulation/shape.h"

namespace engine {
namespace {

/// The share of an overlap that one step undoes. It moves the bodies and adds no speed.
constexpr double kOverlapRecovery = 0.8;
/// An edge that stands no further out of a surface than this is a seam in it.
constexpr double kSeamHeight = 1e-3;
/// The cosine above which two normals count as the same.
constexpr double kSameNormal = 1 - 1e-9;

/// A contact point between a body that can't tip over and scenery.
struct SceneryPoint {
  const btCollisionObject* body = nullptr;
  btVector3 point;   ///< On the scenery.
  btVector3 normal;  ///< Out of the scenery.
  double distance = 0;
};

bool IsUpright(const btCollisionObject& object) {
  const btRigidBody* body = btRigidBody::upcast(&object);
  return body != nullptr && body->getAngularFactor().isZero();
}

/// Its `body` is null for any other kind of contact.
SceneryPoint SceneryPointOf(const btPersistentManifold& manifold, int index) {
  const btManifoldPoint& point = manifold.getContactPoint(index);
  const btCollisionObject* a = manifold.getBody0();
  const btCollisionObject* b = manifold.getBody1();
  if (IsUpright(*a) && b->isStaticObject()) {
    return {a, point.m_positionWorldOnB, point.m_normalWorldOnB, point.getDistance()};
  }
  if (IsUpright(*b) && a->isStaticObject()) {
    return {b, point.m_positionWorldOnA, -point.m_normalWorldOnB, point.getDistance()};
  }
  return {};
}

/// Whether a body that stays clear of `surface` can't touch `edge` either.
bool Shields(const SceneryPoint& surface, const SceneryPoint& edge) {
  return surface.body == edge.body && surface.distance < edge.distance &&
         surface.normal.dot(edge.normal) < kSameNormal &&
         surface.normal.dot(edge.point - surface.point) < kSeamHeight;
}

bool IsShielded(const SceneryPoint& edge, btDispatcher& dispatcher) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      if (Shields(SceneryPointOf(manifold, j), edge)) return true;
    }
  }
  return false;
}

}  // namespace

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
  setForceUpdateAllAabbs(false);
  // Shapes of every size touch from the same small distance on.
  dispatcher.setDispatcherFlags(0);
  getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  getSolverInfo().m_erp2 = kOverlapRecovery;
}

void Dynamics::Add(btCollisionObject& object, int layer, LayerMask meets) {
  const auto group = static_cast<int>(1U << layer);
  const auto mask = static_cast<int>(meets.bits);
  if (btRigidBody* body = btRigidBody::upcast(&object)) return addRigidBody(body, group, mask);
  object.setActivationState(ISLAND_SLEEPING);
  addCollisionObject(&object, group, mask);
}

void Dynamics::Remove(btCollisionObject& object) {
  if (object.getBroadphaseHandle() != nullptr) removeCollisionObject(&object);
}

const std::vector<Dynamics::Touch>& Dynamics::Step(float seconds) {
  touches_.clear();
  stepSimulation(seconds, 0);
  return touches_;
}

void Dynamics::solveConstraints(btContactSolverInfo& info) {
  DropSeamContacts();
  ListTouches();
  btDiscreteDynamicsWorld::solveConstraints(info);
}

// Where two floors meet, a rounded body also touches the edge of the next one, at a slant that
// would throw it into the air.
void Dynamics::DropSeamContacts() {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = manifold.getNumContacts() - 1; j >= 0; --j) {
      const SceneryPoint point = SceneryPointOf(manifold, j);
      if (point.body != nullptr && IsShielded(point, dispatcher)) manifold.removeContactPoint(j);
    }
  }
}

void Dynamics::ListTouches() {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btManifoldPoint* deepest = nullptr;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      if (deepest == nullptr || point.getDistance() < deepest->getDistance()) deepest = &point;
    }
    if (deepest == nullptr) continue;
    touches_.push_back({&Shape::Of(*manifold.getBody0()), &Shape::Of(*manifold.getBody1()),
                        deepest->m_positionWorldOnB, deepest->m_normalWorldOnB});
  }
}

}  // namespace engine

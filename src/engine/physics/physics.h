#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;
class Simulation;

/// What pulls on a body that uses gravity, in units per second squared.
inline constexpr Vector3 kGravity{0, -9.81f, 0};

/// Whether a query finds trigger colliders.
enum class Triggers { Include, Ignore };

struct RayHit {
  Collider* collider = nullptr;
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;
};

/// Moves the bodies and answers questions about colliders. Queries see every running collider where
/// it is at that moment, even one made or moved in the same frame.
class Physics {
 public:
  Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;
  ~Physics();

  /// The nearest collider along the ray. One that the ray starts in is not hit.
  std::optional<RayHit> CastRay(Vector3 origin, Vector3 direction, float length, LayerMask layers,
                                Triggers triggers = Triggers::Include);
  /// The colliders that reach into the sphere, oldest first.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layers,
                                       Triggers triggers = Triggers::Include);

 private:
  friend class Body;
  friend class Collider;
  friend class CollisionTable;
  friend class Engine;

  /// Before the step calls: puts the bodies' transforms where the last step left them.
  void BeginStep();
  /// Moves the bodies, then delivers the contacts.
  void Step(float seconds);
  /// After a frame's steps: shows the bodies at `fraction` of the last one.
  void ShowBodies(float fraction);

  std::unique_ptr<Simulation> simulation_;
};

}  // namespace engine

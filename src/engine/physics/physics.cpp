/*
 * Passes stepping on to the Simulation it owns, and answers queries from the tree that the
 * simulation gives for the wanted layers. A sphere query first gathers candidates by bounding
 * volume, then tests their exact forms.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation/simulation.h"

namespace engine {

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {}
// Defined here because destroying the unique_ptr needs the complete Simulation, which the header
// only declares.
Physics::~Physics() = default;

std::optional<RayHit> Physics::CastRay(Vector3 origin, Vector3 direction, float length,
                                       LayerMask layers, Triggers triggers) {
  const btVector3 from = Precise(origin);
  // Normalizing first makes length count in world units: direction (0, 0, 5) with length 3 reaches
  // 3 units, not 15.
  const btVector3 reach = Precise(Normalized(direction)) * length;
  if (length <= 0 || reach.isZero()) return std::nullopt;
  return simulation_->TreeFor(layers).CastRay(from, from + reach, {layers, triggers});
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers,
                                              Triggers triggers) {
  const btSphereShape sphere(radius);
  const btTransform placement = Pose{.position = center}.precise();
  const btDbvtVolume volume = btDbvtVolume::FromCR(placement.getOrigin(), radius);
  std::vector<Collider*> found;
  for (const Shape* shape : simulation_->TreeFor(layers).Near(volume, {layers, triggers})) {
    // A bounding volume is larger than its form, so a near candidate may still lie outside the
    // sphere.
    if (Overlap(sphere, placement, *shape->form, shape->Placement())) {
      found.push_back(&shape->collider);
    }
  }
  return found;
}

void Physics::BeginStep() { simulation_->BeginStep(); }
void Physics::Step(float seconds) { simulation_->Step(seconds); }
void Physics::ShowBodies(float fraction) { simulation_->ShowBodies(fraction); }

}  // namespace engine

/*
 * Turns a collider and its scales into a convex Bullet form with a pose, and tells where that form
 * stands and what it overlaps. PlacedForm::Of works out geometry and pose, Become builds or keeps
 * the form from them, and Placement joins the pose with the carrier's frame. VolumeAt and
 * thickness read what Become stored, so it has to run first.
 */
#include "engine/physics/simulation/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <glm/common.hpp>

#include "engine/physics/body.h"
#include "engine/physics/simulation/mover.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Nothing is scaled below this, as a form without volume has no normals.
constexpr float kLeastScale = 1e-3f;

// The core holds half sizes: radius 0.5 and core.y 0.75 give a capsule with 1.5 between its end
// centres, 2.5 tall in all.
std::unique_ptr<btConvexShape> MakeForm(const RoundedBox& geometry) {
  if (geometry.radius > 0 && geometry.core.y > 0) {
    return std::make_unique<btCapsuleShape>(geometry.radius, 2 * geometry.core.y);
  }
  if (geometry.radius > 0) return std::make_unique<btSphereShape>(geometry.radius);
  auto box = std::make_unique<btBoxShape>(Precise(geometry.core));
  box->setMargin(0);  // A margin rounds the edges, which leaves a groove between two floors.
  return box;
}

}  // namespace

PlacedForm PlacedForm::Of(const Collider& collider, const Body* body) {
  const Transform* node = &collider.transform();
  Pose pose{.position = collider.center};
  Vector3 scale{1};
  if (body == nullptr) {
    pose = {node->ToWorldPoint(collider.center), node->rotation()};
  } else {
    // Climbs from the collider to the body, which must be the same node or an ancestor, and leaves
    // out the body's own placement.
    for (; node != &body->transform(); node = node->parent()) {
      const Vector3 offset = Rotate(node->localRotation(), pose.position * node->localScale());
      pose = {node->localPosition() + offset, Normalized(node->localRotation()) * pose.rotation};
      scale *= node->localScale();
    }
    // The body's frame carries no scale, so the offset takes it on: 2 units off a body scaled by 3
    // become 6.
    pose.position *= node->worldScale();
  }
  scale = glm::max(glm::abs(scale * node->worldScale()), Vector3(kLeastScale));
  const RoundedBox geometry = collider.FormAt(scale);
  if (geometry.core == Vector3(0)) pose.rotation = kNoRotation;  // A spinning sphere is at rest.
  return {geometry, pose};
}

Shape::Shape(Collider& source, Simulation& owner)
    : collider(source),
      simulation(owner),
      id(source.instanceId()),
      trigger(source.isTrigger),
      layer(source.object().layer()) {}

void Shape::Become(const PlacedForm& next) {
  // A mere move keeps the form, so a fixture that points to it stays valid.
  if (!form || next.geometry != placed.geometry) form = MakeForm(next.geometry);
  placed = next;
  frame = next.pose.precise();
}

btTransform Shape::Placement() const { return carrier ? carrier->frame() * frame : frame; }

btDbvtVolume Shape::VolumeAt(const btTransform& placement) const {
  btVector3 min, max;
  form->getAabb(placement, min, max);
  return btDbvtVolume::FromMM(min, max);
}

double Shape::thickness() const {
  const auto& [core, radius] = placed.geometry;
  return 2.0 * (radius + std::min({core.x, core.y, core.z}));
}

bool Overlap(const btConvexShape& a, const btTransform& placementA, const btConvexShape& b,
             const btTransform& placementB) {
  // The distance is that between the cores, and there is none when they overlap.
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = placementA.getOrigin() - placementB.getOrigin();
  // A search that fails also returns false, and counts as no overlap.
  if (!btGjkEpaSolver2::Distance(&a, placementA, &b, placementB, guess, result)) {
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
  }
  // Spheres of radius 0.5 with centres 0.8 apart overlap, as 0.8 < 1.
  return result.distance < a.getMargin() + b.getMargin();
}

}  // namespace engine

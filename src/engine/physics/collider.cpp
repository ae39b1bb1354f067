/*
 * Reduces boxes, spheres and capsules to a RoundedBox through FormAt, so that Check can treat them
 * alike. While enabled, a collider owns a Shape in the simulation and reports to it when its
 * transform moves or the hierarchy around it changes.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
  type.Field("center", &Collider::center)
      .Field("isTrigger", &Collider::isTrigger)
      .Field("friction", &Collider::friction);
}

void Collider::Check(const Node& node) const {
  const auto [core, radius] = FormAt(Vector3(1));
  // Half the size along an axis is core plus radius, so the thinnest axis decides. A sphere of
  // radius 0.5 passes with 0.5; a box of size (1, 0, 1) comes to 0 and fails.
  if (radius < 0 || radius + std::min({core.x, core.y, core.z}) <= 0) {
    node.Fail("a collider's size must be above 0");
  }
  if (friction < 0) node.Fail("friction must not be negative");
}

Collider::Collider() = default;
Collider::~Collider() { Collider::OnDisable(); }

Body* Collider::body() const {
  for (const SceneObject* holder = &object(); holder != nullptr; holder = holder->parent()) {
    Body* found = holder->Find<Body>();
    // A body that isn't running is passed over, and the search goes on to the parents.
    if (found != nullptr && found->running()) return found;
  }
  return nullptr;
}

Bounds Collider::bounds() const {
  const Body* carrier = body();
  const bool upright = carrier != nullptr && carrier->upright;
  auto [geometry, pose] = PlacedForm::Of(*this, upright ? carrier : nullptr);
  // Only an upright carrier is handed to Of, and its position is then added here to bring the pose
  // into the world.
  if (upright) pose.position += carrier->transform().position();
  Bounds bounds{pose.position, Vector3(geometry.radius)};
  for (const Vector3 axis : {kRight, kUp, kForward}) {
    // Sums how far each turned half axis reaches. A core of (1, 1, 1) turned 45 degrees about y
    // reaches about 1.41 along x and z; the radius is the same in any rotation.
    bounds.extents += glm::abs(Rotate(pose.rotation, axis * geometry.core));
  }
  return bounds;
}

void Collider::OnEnable() {
  object().Watch();
  shape_ = std::make_unique<Shape>(*this, *engine().physics().simulation_);
  shape_->simulation.Add(*shape_);
}

void Collider::OnDisable() {
  // The simulation has to let go of the shape before it is destroyed.
  if (shape_) shape_->simulation.Remove(*shape_);
  shape_.reset();
}

void Collider::OnMoved() {
  if (shape_) shape_->simulation.NoteMoved(*shape_);
}

void Collider::OnRearranged() {
  if (shape_) shape_->simulation.NoteRearranged(*shape_);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::size);
}

RoundedBox BoxCollider::FormAt(Vector3 scale) const { return {.core = size * scale / 2.0f}; }

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

RoundedBox SphereCollider::FormAt(Vector3 scale) const {
  return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>()
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height);
}

RoundedBox CapsuleCollider::FormAt(Vector3 scale) const {
  const float scaledRadius = radius * std::max(scale.x, scale.z);
  // The rounding takes up part of the height: radius 0.5 and height 2 leave a core of 0.5 each
  // way. When the radius outgrows half the height, the core is 0 and the capsule becomes a sphere.
  return {kUp * std::max(0.0f, height * scale.y / 2 - scaledRadius), scaledRadius};
}

}  // namespace engine

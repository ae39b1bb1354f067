/*
 * The component side of a physics body: velocities and pushes wait in its fields until its Mover
 * takes them into a step. The Mover exists from OnEnable to OnDisable, and is what ties the body
 * to the simulation.
 */
#include "engine/physics/body.h"

#include "engine/engine.h"
#include "engine/physics/simulation/mover.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/scene/transform.h"

namespace engine {

void Body::Describe(Type<Body>& type) {
  type.Field("mass", &Body::mass)
      .Field("useGravity", &Body::useGravity)
      .Field("lockX", &Body::lockX)
      .Field("upright", &Body::upright);
}

void Body::Check(const Node& node) const {
  if (mass <= 0) node.Fail("mass must be above 0");
}

Body::Body() = default;
// May follow an earlier OnDisable, which left mover_ null, so the second call does nothing.
Body::~Body() { Body::OnDisable(); }

void Body::setVelocity(Vector3 velocity) {
  velocity_ = velocity;
  pushed_ = true;
}

void Body::setAngularVelocity(Vector3 velocity) {
  angularVelocity_ = velocity;
  pushed_ = true;
}

Vector3 Body::steppedPosition() const {
  // Without a Mover no step has placed the body, and the transform is all there is.
  return mover_ ? mover_->position() : transform().position();
}

void Body::OnEnable() {
  mover_ = std::make_unique<Mover>(*this, *engine().physics().simulation_);
  mover_->simulation.Add(*mover_);
}

void Body::OnDisable() {
  if (mover_) mover_->simulation.Remove(*mover_);
  mover_.reset();
}

}  // namespace engine

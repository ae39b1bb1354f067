#include "engine/physics/body.h"

#include "engine/engine.h"
#include "engine/physics/simulation/motion.h"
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
  return motion_ ? motion_->position() : transform().position();
}

void Body::OnEnable() {
  motion_ = std::make_unique<Motion>(*this, *engine().physics().simulation_);
  motion_->simulation.Add(*motion_);
}

void Body::OnDisable() {
  if (motion_) motion_->simulation.Remove(*motion_);
  motion_.reset();
}

}  // namespace engine

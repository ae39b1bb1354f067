/*
 * Carries a body's pose and velocity between its component and the solver. before_ and after_ are
 * the poses around the last step, shown_ is what was last written to the transform, and readBack_
 * is what the transform then returned, so a difference from it means that other code has written
 * there. Launch hands velocities to the solver, Land takes the result back, and Show blends the
 * two poses for display.
 */
#include "engine/physics/simulation/mover.h"

#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/shape.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Less movement than this is the solver's noise and isn't shown, so that a body that is held
/// against a wall reads as standing perfectly still.
constexpr float kLeastMove = 2e-4f;
/// Takes the spin out of loose things, so that they come to rest.
constexpr double kAngularDamping = 0.4;
/// A body that stays slower than this for two seconds sleeps, and costs nothing until it is woken.
constexpr double kRestingSpeed = 0.3;
// The same limit for turning, in radians a second. Bullet lets a body sleep only when it is below
// both.
constexpr double kRestingSpin = 1;
/// A smaller change of velocity wakes nothing: a body that steers towards a halt never quite ends.
constexpr float kLeastPush = 0.01f;

Pose PoseOf(const Transform& transform) { return {transform.position(), transform.rotation()}; }

}  // namespace

Mover::Mover(Body& source, Simulation& owner)
    : body(source), simulation(owner), solid(source.mass, nullptr, nullptr) {
  before_ = after_ = shown_ = readBack_ = PoseOf(body.transform());
  frame_ = Pose{after_.position, body.upright ? kNoRotation : after_.rotation}.precise();
  solid.setFlags(BT_DISABLE_WORLD_GRAVITY);
  solid.setDamping(0, kAngularDamping);
  solid.setSleepingThresholds(kRestingSpeed, kRestingSpin);
  // Dynamics also recognises upright bodies by this zero factor when it drops seam contacts.
  if (body.upright) solid.setAngularFactor(0);
  body.pushed_ = true;
  SetHull(nullptr);
}

void Mover::SetHull(Shape* hull) {
  hull_ = hull;
  btVector3 inertia(0, 0, 0);
  if (hull != nullptr) {
    // An upright body keeps zero inertia, which Bullet treats as impossible to turn.
    if (!body.upright) hull->form->calculateLocalInertia(body.mass, inertia);
    solid.setFriction(hull->collider.friction);
  }
  solid.setCollisionShape(hull ? static_cast<btCollisionShape*>(hull->form.get()) : &noHull_);
  solid.setUserPointer(hull);
  solid.setMassProps(body.mass, inertia);
  PlaceSolid();
}

Vector3 Mover::position() const {
  const Vector3 now = body.transform().position();
  // An untouched transform may show a blend that lags behind the step, so the step's own result is
  // returned instead.
  return now == readBack_.position ? after_.position : now;
}

void Mover::AdoptWrites(bool inStep) {
  const Pose now = PoseOf(body.transform());
  const bool moved = now.position != readBack_.position;
  const bool turned = now.rotation != readBack_.rotation;
  readBack_ = now;
  if (moved) {
    // Moving before_ as well makes the jump immediate; otherwise Show would slide the body over
    // from its old place.
    before_.position = after_.position = shown_.position = now.position;
    frame_.setOrigin(Precise(now.position));
  }
  if (turned) {
    after_.rotation = shown_.rotation = now.rotation;
    // A turn made during a step keeps the old start, so that Show blends it over that step.
    if (!inStep) before_.rotation = now.rotation;
    if (!body.upright) frame_.setRotation(Precise(now.rotation));
  }
  if (moved || (turned && !body.upright)) PlaceSolid();
}

void Mover::PlaceSolid() {
  // The solver tracks the hull's frame, not the object's; Land takes the offset out again with the
  // inverse.
  solid.setCenterOfMassTransform(hull_ ? frame_ * hull_->frame : frame_);
  solid.activate();
}

void Mover::BeginStep() {
  before_ = after_;
  Show(1);
}

void Mover::Launch(float step) {
  const Vector3 free(body.lockX ? 0 : 1, 1, 1);
  // Taking the values resets them to zero, so they act in one step only. An acceleration of 10
  // over a step of 0.02 adds 0.2.
  const Vector3 change =
      std::exchange(body.velocityChange_, {}) + std::exchange(body.acceleration_, {}) * step;
  if (std::exchange(body.pushed_, false) || glm::length(change) > kLeastPush) solid.activate();
  solid.setLinearFactor(Precise(free));
  solid.setGravity(Precise(body.useGravity ? kGravity : Vector3(0)));
  solid.setLinearVelocity(Precise((body.velocity_ + change) * free));
  solid.setAngularVelocity(Precise(body.upright ? Vector3(0) : body.angularVelocity_));
}

void Mover::Land() {
  body.velocity_ = Rounded(solid.getLinearVelocity());
  body.angularVelocity_ = Rounded(solid.getAngularVelocity());
  travel.setZero();
  // A sleeping body keeps its pose, and its travel stays zero.
  if (!solid.isActive()) return;

  const btVector3 start = frame_.getOrigin();
  frame_ = solid.getWorldTransform();
  if (hull_ != nullptr) frame_ *= hull_->frame.inverse();
  travel = frame_.getOrigin() - start;

  const Vector3 position = Rounded(frame_.getOrigin());
  // Measured from the last accepted position, so slow drift is not lost: two steps of 0.00015 add
  // up to 0.0003, and the second one shows.
  if (glm::distance(position, after_.position) > kLeastMove) after_.position = position;
  if (!body.upright) after_.rotation = Rounded(frame_.getRotation());
  Show(1);
}

void Mover::Show(float fraction) {
  Pose pose = after_;
  if (fraction < 1) {
    pose.position = Lerp(before_.position, after_.position, fraction);
    // Equal rotations skip the blend, so rounding can't make a body that hasn't turned seem to
    // turn.
    if (before_.rotation != after_.rotation) {
      pose.rotation = Slerp(before_.rotation, after_.rotation, fraction);
    }
  }
  if (pose == shown_) return;
  Transform& transform = body.transform();
  if (pose.position != shown_.position) transform.setPosition(pose.position);
  if (pose.rotation != shown_.rotation) transform.setRotation(pose.rotation);
  shown_ = pose;
  // Read back instead of copied, since the transform may return slightly different numbers, which
  // AdoptWrites would take for a write.
  readBack_ = PoseOf(transform);
}

}  // namespace engine

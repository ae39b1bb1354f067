/*
 * Plays animation states by placing a character's joints. OnCreate collects the joints and enters
 * the figure in the engine's list; from then on Figures::Advance drives each running figure, which
 * picks a transition, moves its progress on and poses the joints. A figure without `moves` is
 * never listed, so Advance and its helpers use `moves` unchecked.
 */
#include "engine/animation/figure.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// At `t` 0 the result is `from`, at 1 it is `to`.
JointPose Blend(const JointPose& from, const JointPose& to, float t) {
  return {.offset = Lerp(from.offset, to.offset, t),
          .turn = Slerp(from.turn, to.turn, t),
          .stretch = Lerp(from.stretch, to.stretch, t)};
}

}  // namespace

void Figure::Describe(Type<Figure>& type) {
  type.Field("moves", &Figure::moves).Field("tiltParameter", &Figure::tiltParameter);
}

float Figure::GetFloat(std::string_view parameter) const {
  const float* value = parameters_.Find(parameter);
  return value != nullptr ? *value : 0;
}

void Figure::OnCreate() {
  if (!moves) return;
  for (const auto& state : moves->states) {
    // Joints of all states are gathered, so one that the current state leaves out is still brought
    // back to rest.
    for (const auto& motion : state.second.joints) AddJoint(motion.first);
  }
  // Relies on Moves::Check, which refuses an empty set of states.
  state_ = moves->states.begin()->first;
  engine().figures().Add(*this);
}

void Figure::AddJoint(const std::string& jointName) {
  const auto named = [&](const Joint& joint) { return joint.name == jointName; };
  if (std::any_of(joints_.begin(), joints_.end(), named)) return;
  SceneObject* part = object().FindChild(jointName);
  if (part == nullptr) throw MissingReference(fmt::format("the figure has no \"{}\"", jointName));

  Transform& joint = part->transform();
  // The rest placement must be read before the first pose, because Pose builds on it.
  joints_.push_back({.name = jointName,
                     .transform = joint,
                     .rest = {joint.localPosition(), joint.localRotation(), joint.localScale()}});
}

void Figure::Advance(float seconds) {
  if (!tiltParameter.empty()) {
    // Rounding can push `up().y` just past 1, where acos gives NaN. Upright is 0 degrees, lying
    // 90, upside down 180.
    SetFloat(tiltParameter, Degrees(std::acos(std::clamp(transform().up().y, -1.0f, 1.0f))));
  }
  const auto transition = std::find_if(moves->transitions.begin(), moves->transitions.end(),
                                       [&](const MoveTransition& each) { return Applies(each); });
  // A transition to the present state doesn't restart it, yet still keeps later ones from being
  // taken.
  if (transition != moves->transitions.end() && transition->to != state_) Enter(*transition);

  const MoveState& current = *moves->states.Find(state_);
  // With length 0.5 and a pace of 2, a step of 0.1 seconds adds 0.4 lengths.
  progress_ += seconds * (current.pace.empty() ? 1 : GetFloat(current.pace)) / current.length;
  // Whole rounds after the first are dropped, or a long idle would run out of precision.
  if (progress_ >= 2) progress_ -= std::floor(progress_) - 1;
  blendLeft_ -= seconds;
  Pose(current);
}

bool Figure::Applies(const MoveTransition& transition) const {
  const auto& from = transition.from;
  if (!from.empty() && std::find(from.begin(), from.end(), state_) == from.end()) return false;
  // Dropping rounds leaves progress between 1 and 2 (2.3 becomes 1.3), so a loop that has reached
  // its end still counts.
  if (transition.atEnd && progress_ < 1) return false;
  // Without conditions this is true.
  return std::all_of(transition.when.begin(), transition.when.end(), [&](const auto& condition) {
    return condition.second.Holds(GetFloat(condition.first));
  });
}

void Figure::Enter(const MoveTransition& transition) {
  state_ = transition.to;
  progress_ = 0;
  blendLength_ = blendLeft_ = transition.blend;
  // From what is shown, not from the old state, so that a blend cut short doesn't jump.
  for (Joint& joint : joints_) joint.blendFrom = joint.shown;
}

void Figure::Pose(const MoveState& current) {
  for (Joint& joint : joints_) {
    if (!joint.transform) continue;
    joint.shown = current.Sample(joint.name, progress_);
    // A blend of 0 fails this test, so there is no division by 0. With 0.05 of 0.15 seconds left,
    // a third of `blendFrom` remains.
    if (blendLeft_ > 0)
      joint.shown = Blend(joint.shown, joint.blendFrom, blendLeft_ / blendLength_);
    joint.transform->setLocalPosition(joint.rest.offset + joint.shown.offset);
    joint.transform->setLocalRotation(joint.rest.turn * joint.shown.turn);
    joint.transform->setLocalScale(joint.rest.stretch * joint.shown.stretch);
  }
}

void Figures::Advance(float seconds) {
  // Vanished figures leave empty references, which must go before the loop uses them.
  std::erase(figures_, Ref<Figure>());
  for (const Ref<Figure>& figure : figures_) {
    if (figure->running()) figure->Advance(seconds);
  }
}

}  // namespace engine

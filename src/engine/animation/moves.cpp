/*
 * Turns key frames into joint poses and checks the content that they come from. MoveState::Sample
 * converts progress to a time within the state, follows a mirror, and runs the offset, turn and
 * stretch keys through SampleSmoothly, which asks KeyAt for the four keys around that time. The
 * Check methods refuse content that Sample or Figure would otherwise stumble over, such as a
 * missing state.
 */
#include "engine/animation/moves.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Key = Ramp<Vector3>::Key;

// Negative values wrap as well: -0.25 gives 0.75.
float Fraction(float value) { return value - std::floor(value); }

/// The key at any index: repeated every unit of time in a loop, held at the ends otherwise.
Key KeyAt(const std::vector<Key>& keys, int index, bool loop) {
  const int count = static_cast<int>(keys.size());
  // `%` keeps the sign in C++, hence the added `count`: of 3 keys, index -1 is key 2 in a loop.
  const int inside = loop ? (index % count + count) % count : std::clamp(index, 0, count - 1);
  const Key& key = keys[static_cast<size_t>(inside)];
  // Shifts the time by whole units, so that index -1 of 3 looped keys is the last key, one unit
  // earlier. Held keys move too, which keeps them from sharing a time and making a span of 0.
  const int beyond = loop ? (index - inside) / count : index - inside;
  return {key.time + static_cast<float>(beyond), key.value};
}

/// A cubic through the keys, whose slope at each is that between its neighbours.
Vector3 SampleSmoothly(const Ramp<Vector3>& ramp, float time, bool loop) {
  const std::vector<Key>& keys = ramp.keys;
  // No keys means no turn or offset, and a scale of 1 once Sample has added it.
  if (keys.empty()) return Vector3{0};
  // Counts the keys up to `time`, which gives the index of the first later one if they are in
  // order.
  const int next = static_cast<int>(
      std::count_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time <= time; }));
  const Key before = KeyAt(keys, next - 2, loop);
  const Key from = KeyAt(keys, next - 1, loop);
  const Key to = KeyAt(keys, next, loop);
  const Key after = KeyAt(keys, next + 1, loop);
  // Equal neighbours stay flat, where the slopes would make the curve overshoot. This also holds
  // the value beyond the ends without a loop.
  if (from.value == to.value) return from.value;

  const float span = to.time - from.time;
  // The slope is scaled to this span: values 0 and 2 at times 0 and 0.5, with `from` at 0.25, give
  // 1.
  const Vector3 leaving = (to.value - before.value) * (span / (to.time - before.time));
  const Vector3 arriving = (after.value - from.value) * (span / (after.time - from.time));
  const float t = (time - from.time) / span;
  // The second term is 0 at both ends, so the curve meets the keys exactly; it only adds the
  // slopes.
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
         (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace

void JointMotion::Describe(Type<JointMotion>& type) {
  type.Field("turn", &JointMotion::turn)
      .Field("offset", &JointMotion::offset)
      .Field("stretch", &JointMotion::stretch)
      .Field("mirror", &JointMotion::mirror)
      .Field("shift", &JointMotion::shift);
}

void MoveState::Describe(Type<MoveState>& type) {
  type.Field("length", &MoveState::length)
      .Field("loop", &MoveState::loop)
      .Field("pace", &MoveState::pace)
      .Field("joints", &MoveState::joints);
}

void MoveState::Check(const Node& node) const {
  // Figure::Advance divides by the length.
  if (length <= 0) node.Fail("the length must be above 0");
  for (const auto& [name, motion] : joints) {
    // Sample uses the mirrored motion without testing that it was found.
    if (!motion.mirror.empty() && joints.Find(motion.mirror) == nullptr) {
      node.Fail(fmt::format("{} mirrors \"{}\", which has no motion here", name, motion.mirror));
    }
  }
}

JointPose MoveState::Sample(std::string_view joint, float progress) const {
  const JointMotion* motion = joints.Find(joint);
  // A joint without motion gets the default pose, which is rest.
  if (motion == nullptr) return {};
  const float time = loop ? Fraction(progress + motion->shift) : Clamp01(progress + motion->shift);
  const bool mirrored = !motion->mirror.empty();
  // Comes after `time`, because the shift belongs to the mirroring joint. Only one step is
  // followed: the other joint's own mirror and shift are ignored.
  if (mirrored) motion = joints.Find(motion->mirror);

  // Flipping across x reverses sideways offsets and the turns about y and z, but not those about
  // x.
  const float side = mirrored ? -1 : 1;
  return {.offset = SampleSmoothly(motion->offset, time, loop) * Vector3{side, 1, 1},
          .turn = FromEuler(SampleSmoothly(motion->turn, time, loop) * Vector3{1, side, side}),
          .stretch = SampleSmoothly(motion->stretch, time, loop) + 1.0f};
}

void MoveCondition::Describe(Type<MoveCondition>& type) {
  type.Field("above", &MoveCondition::above).Field("below", &MoveCondition::below);
}

// `true` means above 0.5 and `false` below it, so a parameter that was never set passes as
// `false`.
void MoveCondition::ReadShorthand(const Node& node, const Reading&) {
  // A figure keeps a boolean as 0 or 1.
  (node.AsBool() ? above : below) = 0.5f;
}

void MoveTransition::Describe(Type<MoveTransition>& type) {
  type.Field("from", &MoveTransition::from)
      .Field("to", &MoveTransition::to)
      .Field("when", &MoveTransition::when)
      .Field("atEnd", &MoveTransition::atEnd)
      .Field("blend", &MoveTransition::blend);
}

void Moves::Describe(Type<Moves>& type) {
  type.Field("states", &Moves::states).Field("transitions", &Moves::transitions);
}

void Moves::Check(const Node& node) const {
  if (states.empty()) node.Fail("there must be a state");
  const auto requireState = [&](const std::string& state) {
    if (states.Find(state) == nullptr) node.Fail(fmt::format("there is no state \"{}\"", state));
  };
  // Figure::Advance looks up its state without a test, so each target must exist.
  for (const MoveTransition& transition : transitions) {
    std::for_each(transition.from.begin(), transition.from.end(), requireState);
    requireState(transition.to);
  }
}

}  // namespace engine

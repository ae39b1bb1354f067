#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

/// How far one joint is from the way that it was built.
struct JointPose {
  Vector3 offset{0};
  Quaternion turn = kNoRotation;
  Vector3 stretch{1};
};

/// What one joint does during a state. Key times run from 0 to 1 over the state's length, and the
/// motion passes smoothly through the keys.
struct JointMotion {
  static void Describe(Type<JointMotion>& type);

  Ramp<Vector3> turn;  ///< Euler angles.
  Ramp<Vector3> offset;
  Ramp<Vector3> stretch;  ///< Added to a scale of 1.
  std::string mirror;     ///< Instead of keys: another joint, whose motion is flipped across x.
  float shift = 0;        ///< How far the mirrored motion is ahead, 0..1.
};

/// One thing that a figure can be doing.
struct MoveState {
  static void Describe(Type<MoveState>& type);
  void Check(const Node& node) const;

  /// The pose of `joint` when `progress` lengths of the state have passed.
  JointPose Sample(std::string_view joint, float progress) const;

  float length = 1;  ///< Seconds; with a `pace`, the units of that parameter times seconds.
  bool loop = true;  ///< Otherwise it holds its last pose.
  std::string pace;  ///< A float parameter that time is multiplied by, so that feet don't slide.
  Dictionary<JointMotion> joints;  ///< By object name. The others are at rest.
};

/// A test of one parameter. In content also just `true` or `false`.
struct MoveCondition {
  static void Describe(Type<MoveCondition>& type);
  void ReadShorthand(const Node& node, const Reading& reading);

  bool Holds(float value) const { return (!above || value > *above) && (!below || value < *below); }

  std::optional<float> above;
  std::optional<float> below;
};

struct MoveTransition {
  static void Describe(Type<MoveTransition>& type);

  std::vector<std::string> from;  ///< Empty for every state.
  std::string to;
  Dictionary<MoveCondition> when;  ///< By parameter name; all must hold.
  bool atEnd = false;              ///< Also waits until the state has run its length.
  float blend = 0.15f;             ///< Seconds.
};

/// The states of a jointed figure and the rules for passing between them.
class Moves final : public Asset {
 public:
  static void Describe(Type<Moves>& type);
  void Check(const Node& node) const;

  Dictionary<MoveState> states;  ///< A figure starts in the first.
  /// The first that applies decides, even if it leads to the state that the figure is in.
  std::vector<MoveTransition> transitions;
};

}  // namespace engine

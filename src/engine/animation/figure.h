#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/moves.h"
#include "engine/scene/component.h"

namespace engine {

/// A character's animation state machine: poses the joints below its object, blending from state to
/// state as its parameters change. A parameter that was never set is 0 or false.
class Figure final : public Component {
 public:
  static void Describe(Type<Figure>& type);

  void SetFloat(std::string_view parameter, float value) { parameters_[parameter] = value; }
  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  float GetFloat(std::string_view parameter) const;
  bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }

  /// The state that it is in or blending into; empty without `moves`.
  const std::string& state() const { return state_; }

  Ref<Moves> moves;  ///< Without any, the figure only keeps its parameters.
  /// A float parameter that the figure sets itself: the degrees between its up and the world's. It
  /// lets a figure that is being spun curl up.
  std::string tiltParameter;

 private:
  friend class Figures;

  struct Joint {
    std::string name;
    Ref<Transform> transform;
    JointPose rest;       ///< Its local placement as built.
    JointPose shown;      ///< In the last frame.
    JointPose blendFrom;  ///< When the present state began.
  };

  void OnCreate() override;

  void AddJoint(const std::string& jointName);
  void Advance(float seconds);
  bool Applies(const MoveTransition& transition) const;
  void Enter(const MoveTransition& transition);
  void Pose(const MoveState& current);

  Dictionary<float> parameters_;
  std::vector<Joint> joints_;
  std::string state_;
  float progress_ = 0;  ///< In lengths of the state.
  float blendLength_ = 0;
  float blendLeft_ = 0;
};

/// Moves every running figure once a frame, after the code that sets their parameters.
class Figures {
 public:
  void Add(Figure& figure) { figures_.emplace_back(figure); }
  void Advance(float seconds);

 private:
  std::vector<Ref<Figure>> figures_;
};

}  // namespace engine

#pragma once

#include "playtest/autopilot/course.h"

namespace playtest {

/// How a run that is only imagined has ended.
enum class Ending { None, Died, Stuck, Finished };

/// The runner at one step of an imagined run, and what that run has come to so far.
struct RunnerState {
  float time = 0;  ///< Scaled seconds from now.
  float y = 0;
  float z = 0;
  float speedY = 0;
  float speedZ = 0;
  float feverLeft = 0;
  float boostLeft = 0;
  float stillFor = 0;  ///< Seconds that it has stood against something.
  int trampolines = 0;
  int solidMet = -1;    ///< The obstacle or step that it is in contact with.
  int triggerMet = -1;  ///< The last springboard or hint that it set off.
  bool grounded = false;
  bool onYellow = false;
  bool airJump = false;  ///< It still has it.
  bool canJump = true;
  bool justJumped = false;
  bool won = false;  ///< It is past the race line.

  Ending ending = Ending::None;
  int hits = 0;
  int diamonds = 0;
  int perfects = 0;
};

/// The runner's rules and physics, in the plane of its lane and cheap enough to try thousands of
/// runs in a frame. Its numbers come from the real runner.
class RunnerModel {
 public:
  RunnerModel(const vaultrix::PlayerBehavior& runner, const Stretch& stretch);

  /// Seconds of one step.
  float step() const { return step_; }
  /// Something in its way moves, so it matters when the runner comes.
  bool timeMatters() const { return stretch_.moves; }
  /// The runner as of the last physics step. Fever and boost are the caller's to fill in.
  const RunnerState& present() const { return present_; }

  void Step(RunnerState& state) const;
  /// False when the touch does nothing.
  bool Touch(RunnerState& state) const;

 private:
  /// How the runner stands to a block.
  struct Gap {
    float distance;  ///< Negative where they overlap.
    Vector3 normal;  ///< Out of the block.
  };

  Gap GapTo(const Block& block, const RunnerState& state) const;
  /// Whether its feet are on the block.
  bool IsOver(const Block& block, const RunnerState& state) const;
  void Jump(RunnerState& state, float speed) const;
  void Meet(RunnerState& state, float lastZ) const;
  /// True when it touches the piece, which it is then moved out of.
  bool Collide(RunnerState& state, const Piece& piece) const;
  void BeginContact(RunnerState& state, const Piece& piece, bool wasGrounded) const;
  void Enter(RunnerState& state, const Piece& piece) const;
  void Pass(RunnerState& state, const Piece& piece) const;

  const vaultrix::PlayerBehavior& runner_;
  const Stretch& stretch_;
  float step_;
  double now_;  ///< The scaled time of the last physics step.
  float x_;
  float radius_;
  float halfCore_;        ///< From its middle to the centre of each rounded end.
  engine::Bounds reach_;  ///< What collects trampolines, measured from its middle.
  float lost_;            ///< The height below which it won't come back.
  RunnerState present_;
};

/// The scaled time that physics has reached.
double SteppedTime(engine::Engine& engine);

}  // namespace playtest

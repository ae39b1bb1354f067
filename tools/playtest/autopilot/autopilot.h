#pragma once

#include <optional>

#include "engine/core/random.h"
#include "flow/game_data.h"
#include "playtest/autopilot/planner.h"

namespace playtest {

/// A player that reads the course and plays it with one finger. It changes nothing in the game but
/// through its touches, and presses no buttons.
class Autopilot {
 public:
  /// Each touch is early or late by a random time of up to `error` unscaled seconds, drawn from a
  /// generator of its own. It plans without knowing by how much.
  Autopilot(vaultrix::GameData& gameData, std::int32_t seed, float error = 0);

  /// Looks and acts, once before every frame.
  void operator()();

 private:
  /// What it knows and intends within one level.
  struct Run {
    engine::Ref<vaultrix::PlayerBehavior> runner;
    Course course;
    Plan plan;
    // Scaled times.
    std::optional<double> plannedAt;
    double touchedAt = -1;
    double feverEnd = 0;
    double boostEnd = 0;
    bool touching = false;  ///< A touch is on its way to the game.
    bool wasFever = false;
    bool wasBoosted = false;
    float farthest = 0;     ///< Its z when it last got on.
    double advancedAt = 0;  ///< The time of that.
  };

  void FollowSurges(Run& run) const;
  /// True while a tutorial has its attention.
  bool AnswerTutorial(Run& run);
  /// Holds the finger down before a step that no plan gets over, as the game's hint asks: that
  /// climbs it or spends the stack, which ends the level.
  bool HoldAtAStep(Run& run);
  void Play(Run& run);
  bool NeedsPlan(const Run& run) const;
  void Replan(Run& run) const;
  void Press(Run& run);
  void Release();
  /// The error of the next touch.
  void DrawSlip() { slip_ = random_.Between(-error_, error_); }

  engine::Engine& engine_;
  vaultrix::GameData& gameData_;
  engine::Random random_;
  float error_;
  float slip_ = 0;
  std::optional<Run> run_;
  bool down_ = false;
  std::optional<double> holdUntil_;  ///< It keeps the finger down to learn the hold jump.
};

}  // namespace playtest

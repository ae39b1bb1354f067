#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween.h"
#include "flow/plix_behavior.h"

namespace vaultrix {

/// One step of a `DOSequence`.
struct DOData {
  enum class DataType { Move, Rotate, Scale, Wait, ShakePosition };

  static void Describe(engine::Type<DOData>& type);

  bool isNotWait() const { return type != DataType::Wait; }

  DataType type = DataType::Move;
  /// Offset, Euler angles, scale or shake strength. All but a scale are in the target's own axes.
  Vector3 value{0};
  bool isRelative = true;  ///< `value` is added to what the target has at the step's start.
  float duration = 0;
  float delay = 0;  ///< Seconds of pause before the step, in every loop.
  engine::Easing ease = engine::kDefaultEasing;
  float overshoot = engine::kDefaultOvershoot;
};

constexpr auto MemberNames(DOData::DataType) {
  return std::array{"Move", "Rotate", "Scale", "Wait", "ShakePosition"};
}

/// Gives an object an endless motion: a list of steps, looped for ever.
class DOSequence final : public PlixBehavior {
 public:
  static void Describe(engine::Type<DOSequence>& type);

  /// Builds the sequence afresh and starts it, in place of every other tween of the target.
  void Play();
  /// Plays after `StartDelay` if there is one, or else once the level starts if `startOnPlaying`.
  Routine PlayRoutine();

  Ref<Transform> target;  ///< What moves; its own object when empty.
  std::vector<DOData> sequence;
  engine::LoopMode loopType = engine::LoopMode::Yoyo;
  bool playOnStart = false;  ///< Runs `PlayRoutine` at its first frame.
  bool playOnEnable = false;
  bool startOnPlaying = true;
  /// Every play first puts its own object, whatever the target, back as it was created.
  bool resetTransformOnPlay = true;
  bool timeScaleIndependent = false;
  float StartDelay = 0;  ///< Scaled seconds.
  engine::TweenPhase updateType = engine::TweenPhase::Fixed;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override { _sequence.Complete(); }

  engine::Tween MakeStep(const DOData& step);

  engine::Sequence _sequence;
  Vector3 _startPos{0};
  Vector3 _startRot{0};
  Vector3 _startScale{1};
};

}  // namespace vaultrix

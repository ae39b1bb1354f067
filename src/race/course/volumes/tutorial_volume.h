#pragma once

#include <optional>

#include "flow/plix_behavior.h"

namespace vaultrix {

/// A trigger that all but stops time and shows a hint until the player touches the screen, and then
/// makes the jump for them.
class TutorialVolume final : public PlixBehavior {
 public:
  static void Describe(engine::Type<TutorialVolume>& type);

  /// It has stopped time and waits for the touch.
  bool waiting() const { return timeScaleFound_.has_value(); }

  bool canJump = true;            ///< Whether the player may jump at will after the hint.
  bool ifHasTrampolines = false;  ///< Only for a runner that is grounded or carries some.
  bool onlyIfGrounded = false;
  bool holdingInstructions = false;  ///< The hold hint in place of the tap hint.
  bool onlyIfFailed = false;         ///< Only when the last attempt failed.
  bool onlyIfNotFailed = false;
  bool doMulitpleTimes = false;  ///< A tap hint can fire again after `_cooldown`.

 private:
  void OnTrigger(engine::Collider& other) override;
  void OnDisable() override;

  bool ShouldFire(const engine::Collider& other) const;
  Routine Loop();
  Routine HoldingLoop();
  /// Stops time, shows the hint, and jumps at the next touch. The level's end also ends the pause.
  Routine PauseUntilTouch();
  void RestoreTime();
  TavikData::BoolWriter& hint() const;

  bool _init = false;       ///< It has fired and is not armed again.
  float _cooldown = 0.5f;   ///< Seconds of level time after `lastTriggered`.
  float lastTriggered = 0;  ///< The level time at which it was last armed again.
  std::optional<float> timeScaleFound_;
  RoutineHandle routine_;
};

}  // namespace vaultrix

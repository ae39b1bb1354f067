// What a touch makes the runner do.

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "presentation/feedback/feedback_dispatcher.h"
#include "race/course/target.h"
#include "race/layers.h"
#include "race/runners/player_behavior.h"

namespace vaultrix {
namespace {

/// The first hold check comes after this share of `HoldingDelay`.
constexpr float kFirstHoldCheck = 0.7f;
constexpr float kSpinSeconds = 1;

}  // namespace

// Force overrides canJump but not IsActive. While stopMashJump is set, the hold routine does the
// jumping, so a touch only leaves its time for IsMashing to read.
void PlayerBehavior::OnTouchDown(bool force) {
  if (!IsActive() || (!canJump && !force)) return;
  if (!stopMashJump) {
    holdRoutine.Stop();
    // The routine looks at the time of the touch before this one.
    if (HoldingAutoJump) holdRoutine = Start(IsHoldingCheck());
    gameData->showInstructions.setValue(false);
    TouchJump();
  }
  _lastInputTime = engine().time().unscaled();
}

void PlayerBehavior::OnTouchUp() {
  // During mashing the routine must outlive each lift of the finger. Stopped here, it would not
  // reach the reset of stopMashJump, and OnTouchDown would go on skipping its jumps.
  if (IsActive() && !stopMashJump) holdRoutine.Stop();
}

void PlayerBehavior::TouchJump() {
  if (grounded) {
    const bool perfect = JumpOffTarget();
    _doubleJumped = false;
    Jump(jumpForce);
    // A perfect jump has had two pushes, one from JumpOffTarget and one from here, and the cap
    // would cut into that extra height.
    if (!perfect) ClampVelocity();
    Raise(FeedbackType::Jump, transform().position() - kUp);
  } else if (!trampolines.empty()) {
    JumpTrampoline();
    ClampVelocity();
  } else {
    AirJump();
  }
}

bool PlayerBehavior::JumpOffTarget() {
  const engine::Collider* below = Underfoot(kTargetLayer, engine::Triggers::Include);
  Target* target = below ? below->object().Find<Target>() : nullptr;
  if (target == nullptr || target->Jumped() != Target::TargetRank::Yellow) return false;
  Jump(kPerfectBonus * jumpForce);
  gameData->comboText.setValue("Perfect");
  if (gameData->doCombo.value()) gameData->combo.setValue(gameData->combo.value() + 1);
  return true;
}

void PlayerBehavior::AirJump() {
  if (!hasAirJump()) return;
  _doubleJumped = true;
  Jump(jumpForce);
  Spin();
  Raise(FeedbackType::Jump, transform().position() - kUp);
}

// Outside fever, an upward force of 8 takes a runner falling at 6 to 8, and one rising at 3 to 11,
// because falling speed is dropped and rising speed kept. Zeroing z leaves forward speed to the
// force alone, so repeated jumps don't build it up.
void PlayerBehavior::Jump(Vector3 force) {
  const Vector3 carried = body_->velocity();
  body_->setVelocity({carried.x, std::max(carried.y, 0.0f), 0});
  body_->AddVelocityChange(isFever ? force * kSurge : force);
}

void PlayerBehavior::ClampVelocity() {
  const Vector3 carried = body_->velocity();
  body_->setVelocity({carried.x, std::min(carried.y, trampolineJumpForce.y), carried.z});
}

void PlayerBehavior::BounceBack() {
  // With a trampolineJumpForce.z of 10 this takes 20 off the forward speed, so a runner going
  // forward at 10 goes back at 10.
  body_->AddVelocityChange({0, kBounceBackSpeed, -2 * trampolineJumpForce.z});
}

void PlayerBehavior::Spin() {
  engine::Tweens& tweens = engine().tweens();
  tweens.Complete(transform());
  tweens.Spin(transform(), kRight, 360, kSpinSeconds).Phase(engine::TweenPhase::Fixed);
}

// With a HoldingDelay of 1, the checks come 0.7 seconds after the touch and then once a second.
// While mashing lasts, a check that finds canJump off skips its jump but keeps the loop going.
Routine PlayerBehavior::IsHoldingCheck() {
  if (dead) co_return;
  stopMashJump = IsMashing();
  co_await Seconds(kFirstHoldCheck * HoldingDelay);
  while (!dead && IsActive()) {
    stopMashJump = IsMashing();
    if (canJump && (IsFingerDown() || stopMashJump)) {
      HoldJump();
    } else if (!stopMashJump) {
      break;
    }
    co_await Seconds(HoldingDelay);
  }
  stopMashJump = false;
}

bool PlayerBehavior::IsMashing() const {
  // Zero stands for no touch so far, which keeps a first touch from counting as mashing.
  return _lastInputTime != 0 && engine().time().unscaled() - _lastInputTime < _mashingThreshold;
}

bool PlayerBehavior::IsFingerDown() const { return gameData->touchDown.value(); }

void PlayerBehavior::HoldJump() {
  gameData->gameInstance.HasHolded = true;
  gameData->showHoldingInstructions.setValue(false);
  ++_holdingJumpCount;
  if (grounded) {
    _doubleJumped = false;
    Jump(jumpForce);
  } else if (!trampolines.empty()) {
    JumpTrampoline();
  } else {
    AirJump();
  }
}

}  // namespace vaultrix

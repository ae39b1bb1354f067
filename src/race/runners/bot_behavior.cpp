/*
 * Runs the opponent on the player's running and jumping code, with rays in place of a finger and a
 * pace of its own. Each frame writes its progress, renews the ground test and casts the rays; what
 * they report becomes a delayed press or release that goes through the same touch methods as a
 * real one. Each physics step of the base class calls Move, which compares the two runners'
 * progress to choose a speed. The ground test has to come before the rays, because the second
 * forward ray is cast only in the air.
 */
#include "race/runners/bot_behavior.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/picture/picture.h"
#include "engine/tween/tweens.h"
#include "flow/toolkit/plix_extensions.h"
#include "race/layers.h"

namespace vaultrix {
namespace {

constexpr int kMostStartingTrampolines = 14;

// Ground further down than this counts as void.
constexpr float kVoidDepth = 500;
/// Degrees by which the second sensor, used in the air, points down.
constexpr float kLowSensorDip = 15;
constexpr Color kSensorColor{1, 0, 0, 1};

// The player's share of wins at which the opponent is at its easiest and at its hardest.
constexpr float kEasiestWinRatio = 0.75f;
constexpr float kHardestWinRatio = 0.85f;
constexpr int kFailuresForMercy = 2;

// The rubber band. Paces multiply the runner's speed.
constexpr float kHomeStretch = 0.8f;  ///< The progress from which the difficulty sets the pace.
// Keeps the opponent moving at difficulty 0: with a speed of 14 it still aims for 1.4.
constexpr float kSlowestHomePace = 0.1f;
constexpr float kOpeningSeconds = 3;
constexpr float kOpeningPace = 1.1f;
constexpr float kChasingPace = 1.4f;
constexpr float kLeadingPace = 0.5f;
constexpr int kFirstFullPaceLevel = 7;
constexpr float kBeginnerPace = 0.7f;
constexpr float kPaceChangeSeconds = 1.5f;

}  // namespace

void BotBehavior::Describe(engine::Type<BotBehavior>& type) {
  type.Base<PlayerBehavior>()
      .Field("delayRange", &BotBehavior::delayRange)
      .Field("frontSensorDistance", &BotBehavior::frontSensorDistance)
      .Field("sensorLayers", &BotBehavior::sensorLayers);
}

// The base version isn't called: this runner must not register itself as the player, and it binds
// none of the touch or level listeners.
void BotBehavior::OnCreate() {
  gameData->bot = this;
  FindParts();
}

void BotBehavior::OnFirstFrame() {
  SetDefaultTrampolines();
  AdoptSpeed();
}

void BotBehavior::SetDefaultTrampolines() {
  defaultTrampolines = engine().random().Below(0, kMostStartingTrampolines + 1);
  BuildStack(defaultTrampolines);
}

bool BotBehavior::IsActive() const {
  // The opponent's race goes on when the player's death takes the game out of Playing.
  return PlayerBehavior::IsActive() || (gameData->player && gameData->player->dead);
}

void BotBehavior::OnFrame() {
  AdoptSpeed();
  Sample(gameData->botLevelProgression);
  // The result is not needed here, but the call keeps the air timer going, by which the physics
  // step decides to stop steering.
  WatchForStandstill();
  Grounded();
  SetAnimations();
  Sensors();
  SetHolding(!isFrontClear || isUnderVoid);
  // Progress is clamped, so 1 means at or past the line. With trampolines left it runs on and wins
  // once the stack is empty.
  if (gameData->botLevelProgression.value() >= 1 && !dead && trampolines.empty()) Win();
}

void BotBehavior::Sensors() {
  isUnderVoid = !engine().physics().CastRay(transform().position(), kDown, kVoidDepth,
                                            engine().layers().MaskOf({kDefaultLayer}),
                                            engine::Triggers::Ignore);
  isFrontClear = !Sees(kForward, frontSensorDistance);
  if (grounded) return;
  const Vector3 low = engine::Rotate(engine::TurnAbout(kRight, kLowSensorDip), kForward);
  // With the default distance of 5 this ray is 2.5 long and ends about 0.65 below the runner's
  // middle.
  if (Sees(low, frontSensorDistance / 2)) isFrontClear = false;
}

bool BotBehavior::Sees(Vector3 direction, float distance) const {
  const Vector3 eye = transform().position();
  engine().picture().DrawDebugLine(eye, eye + direction * distance, kSensorColor);
  return engine()
      .physics()
      .CastRay(eye, direction, distance, sensorLayers, engine::Triggers::Ignore)
      .has_value();
}

void BotBehavior::SetHolding(bool holding) {
  // An unchanged wish leaves the pending call alone; restarting it each frame would keep putting
  // the press off.
  if (dead || holding == _previousHolding) return;
  const float delay = engine().random().Between(delayRange.x, delayRange.y);
  // A changed wish cancels the move still waiting. If an obstacle is gone after 0.3 seconds of a
  // 0.6 second delay, the press never happens, though the release still runs.
  engine().tweens().Stop(FingerId());
  _previousHolding = holding;
  const auto moveFinger = [this, holding] {
    holding ? OnTouchDown() : OnTouchUp();
    isHolding = holding;
  };
  engine().tweens().After(*this, delay, moveFinger).Unscaled().Id(FingerId());
}

// The instance id keeps one runner from stopping another's finger.
std::string BotBehavior::FingerId() const { return "Bot" + std::to_string(instanceId()); }

void BotBehavior::TouchJump() {
  if (!grounded) return JumpTrampoline();
  JumpOffTarget();
  Jump(jumpForce);
}

void BotBehavior::HoldJump() {
  ++_holdingJumpCount;
  grounded ? Jump(jumpForce) : JumpTrampoline();
}

void BotBehavior::Move(Vector3 direction) {
  if (!canMove) return;
  // A zero direction makes Steer brake the runner, whereas canMove being off applies no force at
  // all.
  if (!IsActive() || dead || _hasWon) direction = Vector3(0);
  difficultyFactor = RateDifficulty();
  Steer(direction, NextSpeed());
}

float BotBehavior::RateDifficulty() const {
  const auto wins = static_cast<float>(gameData->winCount.value());
  const float played = wins + static_cast<float>(gameData->failCount.value());
  // Without a finished game there is no ratio to divide; two failures in a row also give the
  // easiest opponent.
  if (played <= 0 || gameData->gameInstance.consecutiveFailed >= kFailuresForMercy) return 0;
  // With 8 wins and 2 failures the ratio is 0.8, halfway between the limits, which gives 0.5.
  return PlixExtensions::Remap(wins / played, kEasiestWinRatio, kHardestWinRatio, 0, 1, true);
}

float BotBehavior::NextSpeed() {
  const float own = gameData->botLevelProgression.value();
  const float players = gameData->levelProgression.value();
  float speed = maximumSpeed;
  if (own > kHomeStretch) {
    speed *= std::max(kSlowestHomePace, difficultyFactor);
  } else if (gameData->levelDuration.value() < kOpeningSeconds) {
    // Writing _lastSpeed too skips the smoothing below, so a speed of 14 becomes 15.4 at once.
    _lastSpeed = speed *= kOpeningPace;
  } else if (players != own) {
    speed *= players > own ? kChasingPace : kLeadingPace;
  }
  // Below level 7 the smoothing is skipped as well: chasing at 14 gives 14 * 1.4 * 0.7 = 13.72
  // directly.
  if (gameData->levelNumber.value() < kFirstFullPaceLevel) _lastSpeed = speed *= kBeginnerPace;
  // Zero stands for no earlier step, so the first target is taken over whole instead of being
  // approached from rest.
  if (_lastSpeed == 0) _lastSpeed = speed;
  // With a step of 0.02 seconds each step closes 1/75 of the gap: from 7 towards 19.6 the first
  // one gives about 7.17.
  _lastSpeed = engine::Lerp(_lastSpeed, speed, engine().time().fixedStep() / kPaceChangeSeconds);
  return _lastSpeed;
}

void BotBehavior::HitObstacle(const engine::Contact& contact) {
  BounceBack();
  // A hit on an empty stack costs only the bounce; Death is not called here.
  trampolines.empty() ? PlayHitParticles(contact) : BreakTopTrampoline();
}

void BotBehavior::Death() {
  if (!IsActive()) return;
  Collapse();
  // A press that is still under way would make the fallen runner jump.
  engine().tweens().Stop(FingerId());
}

void BotBehavior::Win() {
  // OnFrame asks again in each frame past the line, so only the first call may act.
  if (_hasWon) return;
  canJump = false;
  _hasWon = true;
  Dance();
}

void BotBehavior::TeleportBotToPos(Vector3 pos) { transform().setPosition(pos); }

}  // namespace vaultrix

#include "playtest/autopilot/runner_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "race/course/springboard.h"
#include "race/course/volumes/tutorial_volume.h"
#include "race/runners/player_behavior.h"

namespace playtest {
namespace {

using vaultrix::PlayerBehavior;
using Kind = Piece::Kind;

/// Slow motion shortens the real step; the model keeps to the usual one.
constexpr float kShortestStep = 0.02f;
/// Obstacles are taken to be this much larger than they are.
constexpr float kBerth = 0.06f;
constexpr float kMovingBerth = 0.16f;
constexpr float kTouching = 0.02f;
/// How far below all ground a fall counts as final.
constexpr float kLostDepth = 2.5f;
/// It gives up a little before the real runner dies of standing still.
constexpr float kPatience = 0.42f;
constexpr float kStandstill = 0.2f;  ///< A speed.
/// The ground test lags behind a runner that rises faster than this.
constexpr float kTakeOffSpeed = 6;
// The least upward part of a normal for the ground ray to find a ramp, and a level floor. The
// latter rules out an edge that the runner's middle has passed.
constexpr float kRampNormal = 0.85f;
constexpr float kFloorNormal = 0.9999f;
/// The nearest points of the runner and a turned block are found by going back and forth.
constexpr int kNearingRounds = 3;

float BerthOf(const Piece& piece) {
  if (piece.kind != Kind::Obstacle) return 0;
  return piece.track ? kMovingBerth : kBerth;
}

}  // namespace

double SteppedTime(engine::Engine& engine) {
  const engine::Time& time = engine.time();
  return time.scaled() - time.stepFraction() * time.fixedStep();
}

RunnerModel::RunnerModel(const PlayerBehavior& runner, const Stretch& stretch)
    : runner_(runner),
      stretch_(stretch),
      step_(std::max(kShortestStep, runner.engine().time().fixedStep())),
      now_(SteppedTime(runner.engine())) {
  const engine::Body& body = runner.object().Require<engine::Body>();
  const Vector3 position = body.steppedPosition();
  const Vector3 velocity = body.velocity() + body.pendingVelocityChange();
  const engine::Bounds form = runner.object().FindInHierarchy<engine::Collider>()->bounds();
  x_ = position.x;
  radius_ = form.extents.x;
  halfCore_ = form.extents.y - radius_;
  reach_ = runner.trampolineTrigger ? runner.trampolineTrigger->bounds() : form;
  reach_.center -= runner.transform().position();
  lost_ = std::min(stretch.lowestGround.value_or(position.y), position.y) - kLostDepth;

  present_ = {.y = position.y,
              .z = position.z,
              .speedY = velocity.y,
              .speedZ = velocity.z,
              .trampolines = runner.trampolineCount(),
              .grounded = runner.grounded && velocity.y < kTakeOffSpeed,
              .airJump = runner.hasAirJump(),
              .canJump = runner.canJump,
              .won = runner.gameData->levelProgression.value() >= 1};
  // What it is touching now has had its effect.
  for (const int index : stretch.Near(position.z)) {
    const Piece& piece = stretch.pieces[static_cast<size_t>(index)];
    const float distance = GapTo(piece.At(now_), present_).distance;
    if (piece.kind == Kind::Obstacle || piece.kind == Kind::Step) {
      if (distance < BerthOf(piece) + kTouching) present_.solidMet = index;
    } else if (piece.kind == Kind::Springboard || piece.kind == Kind::Hint) {
      if (distance < 0) present_.triggerMet = index;
    } else if (piece.kind == Kind::YellowTarget) {
      present_.onYellow = present_.onYellow || IsOver(piece.block, present_);
    }
  }
}

RunnerModel::Gap RunnerModel::GapTo(const Block& block, const RunnerState& state) const {
  const auto onAxis = [&](float y) {
    return Vector3(x_, std::clamp(y, state.y - halfCore_, state.y + halfCore_), state.z);
  };
  Vector3 own = onAxis(block.center.y);
  Vector3 theirs = block.Nearest(own);
  for (int round = 0; block.turned && round < kNearingRounds; ++round) {
    own = onAxis(theirs.y);
    theirs = block.Nearest(own);
  }
  const float apart = glm::distance(own, theirs);
  if (apart > 0) return {apart - radius_ - block.radius, (own - theirs) / apart};

  // Deep inside, after a fast step: it came through the top or the front, whichever is nearer.
  const Vector3 extents = block.extents();
  const float belowTop = block.center.y + extents.y - (state.y - halfCore_);
  const float behindFront = state.z - (block.center.z - extents.z);
  return belowTop < behindFront ? Gap{-belowTop - radius_, engine::kUp}
                                : Gap{-behindFront - radius_, -engine::kForward};
}

bool RunnerModel::IsOver(const Block& block, const RunnerState& state) const {
  const Vector3 feet(x_, state.y - halfCore_ - radius_, state.z);
  return glm::distance(block.Nearest(feet), feet) < block.radius + PlayerBehavior::kGroundReach;
}

void RunnerModel::Jump(RunnerState& state, float speed) const {
  state.speedY =
      std::max(state.speedY, 0.0f) + speed * (state.feverLeft > 0 ? PlayerBehavior::kSurge : 1);
  state.speedZ = 0;
  state.justJumped = true;
}

bool RunnerModel::Touch(RunnerState& state) const {
  const float jump = runner_.jumpForce.y;
  const float cap = runner_.trampolineJumpForce.y;
  if (!state.canJump) return false;
  if (state.grounded) {
    state.airJump = runner_.doubleJump;
    state.perfects += state.onYellow ? 1 : 0;
    Jump(state, state.onYellow ? jump * (1 + PlayerBehavior::kPerfectBonus) : jump);
  } else if (state.trampolines > 0) {
    --state.trampolines;
    state.speedY = std::min(state.speedY, cap);
    Jump(state, cap);
  } else if (state.airJump) {
    state.airJump = false;
    Jump(state, jump);
  } else {
    return false;
  }
  return true;
}

void RunnerModel::Step(RunnerState& state) const {
  float speed = runner_.maximumSpeed;
  if (state.feverLeft > 0) speed *= PlayerBehavior::kSurge;
  if (state.boostLeft > 0) speed *= PlayerBehavior::kSurge;
  // Right after a jump, the runner still steers by the speed that it had before.
  if (!state.justJumped) state.speedZ += (speed - state.speedZ) * runner_.acceleration / 1000;
  state.speedY += (engine::kGravity.y - (state.grounded ? 0 : runner_.gravity)) * step_;
  state.justJumped = false;

  const float lastZ = state.z;
  state.y += state.speedY * step_;
  state.z += state.speedZ * step_;
  state.time += step_;
  state.feverLeft -= step_;
  state.boostLeft -= step_;
  Meet(state, lastZ);

  const bool still = std::abs(state.speedZ) + std::abs(state.speedY) < kStandstill;
  state.stillFor = still ? state.stillFor + step_ : 0;
  if (state.stillFor > kPatience) state.ending = Ending::Stuck;
  if (state.y < lost_) state.ending = Ending::Died;
}

void RunnerModel::Meet(RunnerState& state, float lastZ) const {
  const bool wasGrounded = std::exchange(state.grounded, false);
  const int lastSolid = std::exchange(state.solidMet, -1);
  state.onYellow = false;
  for (const int index : stretch_.Near(state.z)) {
    const Piece& piece = stretch_.pieces[static_cast<size_t>(index)];
    if (piece.solid()) {
      if (!Collide(state, piece) || piece.kind == Kind::Ground) continue;
      // Between two steps, it is the one ahead that counts.
      if (index > lastSolid) BeginContact(state, piece, wasGrounded);
      state.solidMet = std::max(state.solidMet, index);
    } else if (piece.kind == Kind::YellowTarget) {
      state.onYellow = state.onYellow || IsOver(piece.block, state);
    } else if (piece.kind == Kind::Springboard || piece.kind == Kind::Hint) {
      if (index == state.triggerMet || GapTo(piece.block, state).distance > 0) continue;
      state.triggerMet = index;
      Enter(state, piece);
    } else if (lastZ < piece.block.center.z && piece.block.center.z <= state.z) {
      Pass(state, piece);
    }
  }
}

bool RunnerModel::Collide(RunnerState& state, const Piece& piece) const {
  const Block& block = piece.At(now_ + state.time);
  const float clearance = halfCore_ + radius_ + block.core.y + block.radius + kMovingBerth;
  if (!block.turned && std::abs(state.y - block.center.y) > clearance) return false;
  auto [distance, normal] = GapTo(block, state);
  distance -= BerthOf(piece);
  if (distance > kTouching) return false;

  state.y -= normal.y * std::min(distance, 0.0f);
  state.z -= normal.z * std::min(distance, 0.0f);
  // The edge of the next floor, met from a floor of the same height, is no bump.
  const bool seam = state.grounded && normal.y > kRampNormal && !block.turned;
  const float into = std::min(0.0f, state.speedY * normal.y + state.speedZ * normal.z);
  if (distance < 0 && !seam) {
    state.speedY -= into * normal.y;
    state.speedZ -= into * normal.z;
  }
  const bool underfoot = normal.y > (block.turned ? kRampNormal : kFloorNormal);
  if (underfoot && piece.kind != Kind::Obstacle) state.grounded = true;
  return true;
}

void RunnerModel::BeginContact(RunnerState& state, const Piece& piece, bool wasGrounded) const {
  if (piece.kind == Kind::Step) {
    if (state.trampolines == 0) state.ending = Ending::Died;
    if (wasGrounded) state.speedY += PlayerBehavior::kBounceBackSpeed;
  } else if (state.feverLeft > 0) {
    ++state.hits;  // It costs nothing, but where the hop leads is hard to foresee.
    Jump(state, runner_.jumpForce.y);
  } else if (state.trampolines == 0) {
    state.ending = Ending::Died;
  } else {
    --state.trampolines;
    ++state.hits;
    state.speedY += PlayerBehavior::kBounceBackSpeed;
  }
}

void RunnerModel::Enter(RunnerState& state, const Piece& piece) const {
  const engine::SceneObject& object = piece.collider->object();
  if (piece.kind == Kind::Springboard) {
    const auto& springboard = object.Require<vaultrix::Springboard>();
    const Vector3 push = object.transform().ToWorldDirection(springboard.force);
    state.speedY += push.y;
    state.speedZ += push.z;
    if (state.boostLeft <= 0) state.boostLeft = springboard.duration;
    return;
  }
  const auto& hint = object.Require<vaultrix::TutorialVolume>();
  const bool skipped = hint.onlyIfGrounded || (hint.ifHasTrampolines && state.trampolines == 0);
  if (skipped && !state.grounded) return;
  state.canJump = true;
  Touch(state);
  state.canJump = hint.canJump;
}

// Pickups count where the runner passes their middle, which it does only once.
void RunnerModel::Pass(RunnerState& state, const Piece& piece) const {
  if (piece.kind == Kind::Trampoline) {
    const Vector3 middle = Vector3(x_ - piece.drift * state.time, state.y, state.z) + reach_.center;
    const Vector3 apart = glm::abs(piece.block.Nearest(middle) - middle) - piece.block.radius;
    if (apart.x < reach_.extents.x && apart.y < reach_.extents.y) ++state.trampolines;
    return;
  }
  if (GapTo(piece.block, state).distance > 0) return;
  if (piece.kind == Kind::Diamond) ++state.diamonds;
  if (piece.kind == Kind::RaceLine) state.won = true;
  if (piece.kind == Kind::EndLine) state.ending = Ending::Finished;
}

}  // namespace playtest

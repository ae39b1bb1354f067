#include "playtest/autopilot/autopilot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "race/course/springboard.h"
#include "race/runners/player_behavior.h"

namespace playtest {
namespace {

using vaultrix::PlayerBehavior;

constexpr int kFinger = 0;
/// A time scale below this is a tutorial waiting for a touch.
constexpr float kPaused = 0.05f;
/// The unscaled seconds between two touches that keep them from being taken for mashing.
constexpr float kTouchGap = 0.23f;

// Scaled seconds.
constexpr float kForesight = 3.2f;
constexpr float kForesightOnStairs = 1.5f;
constexpr float kPlanLife = 0.7f;
constexpr float kPatienceOnStairs = 4;
/// A touch is planned once more this long before it is due, and no longer when it is `kCommitted`.
constexpr float kLastLook = 0.25f;
constexpr float kCommitted = 0.12f;
/// The distance from the planned path at which the plan is void.
constexpr float kStray = 0.25f;
/// The least distance that counts as getting on.
constexpr float kHeadway = 1;

Vector3 PositionOf(const PlayerBehavior& runner) {
  return runner.object().Require<engine::Body>().steppedPosition();
}

/// How far `position` is from where the path has the runner at `time`.
float Stray(const std::vector<RunnerState>& path, float time, Vector3 position) {
  const auto next = std::ranges::upper_bound(path, time, {}, &RunnerState::time);
  if (next == path.begin() || next == path.end()) return 0;
  const RunnerState& last = *(next - 1);
  const float t = (time - last.time) / (next->time - last.time);
  return std::hypot(engine::Lerp(last.y, next->y, t) - position.y,
                    engine::Lerp(last.z, next->z, t) - position.z);
}

/// The boost of the springboard that is nearest to the runner.
float BoostLength(const PlayerBehavior& runner) {
  const auto pads = runner.engine().scenes().FindAll<vaultrix::Springboard>();
  const auto nearest = std::ranges::min_element(pads, {}, [&](const vaultrix::Springboard* pad) {
    return glm::distance(pad->transform().position(), runner.transform().position());
  });
  return nearest == pads.end() ? 0 : (*nearest)->duration;
}

}  // namespace

Autopilot::Autopilot(vaultrix::GameData& gameData, std::int32_t seed, float error)
    : engine_(gameData.engine()), gameData_(gameData), random_(seed), error_(error) {
  DrawSlip();
}

void Autopilot::operator()() {
  if (!gameData_.player) return Release();
  if (!run_ || run_->runner != gameData_.player) {
    run_.emplace(Run{gameData_.player, Course(*gameData_.player)});
  }
  run_->course.Watch();
  if (gameData_.gameState.value() != vaultrix::GameState::Playing) return Release();
  FollowSurges(*run_);
  if (AnswerTutorial(*run_) || HoldAtAStep(*run_)) return;
  Release();
  Play(*run_);
}

void Autopilot::FollowSurges(Run& run) const {
  const PlayerBehavior& runner = *run.runner;
  const double now = SteppedTime(engine_);
  if (runner.isFever && !run.wasFever) run.feverEnd = now + runner.feverDuration;
  if (runner.isBoosted && !run.wasBoosted) run.boostEnd = now + BoostLength(runner);
  run.wasFever = runner.isFever;
  run.wasBoosted = runner.isBoosted;
}

bool Autopilot::AnswerTutorial(Run& run) {
  if (engine_.time().timeScale() < kPaused && !run.runner->canJump) {
    if (!down_) Press(run);
    if (gameData_.showHoldingInstructions.value() && !gameData_.showInstructions.value()) {
      holdUntil_ = SteppedTime(engine_) + run.runner->HoldingDelay;
    }
    return true;
  }
  if (!holdUntil_) return false;
  if (gameData_.showHoldingInstructions.value() && SteppedTime(engine_) < *holdUntil_) return true;
  holdUntil_.reset();
  return false;
}

bool Autopilot::HoldAtAStep(Run& run) {
  const double now = SteppedTime(engine_);
  const float z = PositionOf(*run.runner).z;
  if (gameData_.levelProgression.value() < 1 || z > run.farthest + kHeadway) {
    run.farthest = z;
    run.advancedAt = now;
  }
  if (now - run.advancedAt < kPatienceOnStairs) return false;
  if (!down_) Press(run);
  return true;
}

void Autopilot::Play(Run& run) {
  const engine::Time& time = engine_.time();
  const double now = SteppedTime(engine_);
  // The game hears of a touch after that frame's steps, and the jump shows after one more.
  if (std::exchange(run.touching, false)) run.touchedAt = now;
  if (now < run.touchedAt + time.fixedStep() / 2) return;
  if (NeedsPlan(run)) Replan(run);
  if (!run.plan.touchTime) return;
  const double due = *run.plannedAt + *run.plan.touchTime + slip_ * time.timeScale();
  // It can only touch at the end of a frame: is the coming one the nearest?
  if (now + time.delta() + std::max(time.delta(), time.fixedStep()) / 2 < due) return;
  Press(run);
  DrawSlip();
}

bool Autopilot::NeedsPlan(const Run& run) const {
  if (!run.plannedAt) return true;
  const auto age = static_cast<float>(SteppedTime(engine_) - *run.plannedAt);
  if (const std::optional<float> touchTime = run.plan.touchTime) {
    if (*touchTime - age < kCommitted) return false;
    if (*touchTime - age < kLastLook && age > kLastLook) return true;
  }
  return age > kPlanLife || Stray(run.plan.path, age, PositionOf(*run.runner)) > kStray;
}

void Autopilot::Replan(Run& run) const {
  const PlayerBehavior& runner = *run.runner;
  const double now = SteppedTime(engine_);
  const Vector3 position = PositionOf(runner);
  const bool onStairs = gameData_.levelProgression.value() >= 1;
  const float goal =
      position.z + (onStairs ? kForesightOnStairs : kForesight) * runner.targetSpeed();

  const Stretch stretch = run.course.Ahead(position, goal);
  const RunnerModel model(runner, stretch);
  RunnerState start = model.present();
  if (runner.isFever) start.feverLeft = static_cast<float>(run.feverEnd - now);
  if (runner.isBoosted) start.boostLeft = static_cast<float>(run.boostEnd - now);
  const float gap = (kTouchGap + error_) * engine_.time().timeScale();
  const Hand hand{.readyAt = engine_.time().delta(),
                  .restedAt = static_cast<float>(run.touchedAt - now) + gap,
                  .gap = gap};
  run.plan = MakePlan(model, start, goal, hand);
  run.plannedAt = now;
}

void Autopilot::Press(Run& run) {
  engine_.input().Press(kFinger, engine_.screenSize() / 2.0f);
  down_ = true;
  run.touching = true;
  run.plannedAt.reset();
}

void Autopilot::Release() {
  if (std::exchange(down_, false)) engine_.input().Release(kFinger, engine_.screenSize() / 2.0f);
}

}  // namespace playtest

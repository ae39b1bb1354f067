// The runner's set-up, its frame, its physics step, fever and boost. Its jumps are in
// player_jumps.cpp, its stack and its contacts in player_stack.cpp.

#include "race/runners/player_behavior.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/figure.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "flow/analytics/analytics.h"
#include "presentation/feedback/feedback_dispatcher.h"
#include "race/course/finishline.h"
#include "race/layers.h"

namespace vaultrix {
namespace {

constexpr Vector3 kMedalCombos{4, 6, 9};
// Level 8 is the first with medals.
constexpr int kLastLevelWithoutMedals = 7;

/// Seconds of standing still after which a runner counts as stuck.
constexpr float kStuckTime = 0.5f;
/// Off the ground it first stops steering, and gets as long again to slide free.
constexpr float kWedgedTime = 2 * kStuckTime;
/// Past the finish it steers back to the middle until it is this close.
constexpr float kCentered = 0.001f;
/// The figure never sees less speed than this.
constexpr float kLeastAnimatedSpeed = 0.49f;
constexpr float kLandingDrop = 0.9f;

}  // namespace

void PlayerBehavior::Describe(engine::Type<PlayerBehavior>& type) {
  using Self = PlayerBehavior;
  type.Base<PlixBehavior>()
      .Field("canMove", &Self::canMove)
      .Field("acceleration", &Self::acceleration)
      .Field("maximumSpeed", &Self::maximumSpeed)
      .Field("cantJumpIfFailed", &Self::cantJumpIfFailed)
      .Field("canJump", &Self::canJump)
      .Field("jumpForce", &Self::jumpForce)
      .Field("trampolineJumpForce", &Self::trampolineJumpForce)
      .Field("HoldingAutoJump", &Self::HoldingAutoJump)
      .Field("HoldingDelay", &Self::HoldingDelay)
      .Field("doubleJump", &Self::doubleJump)
      .Field("gravity", &Self::gravity)
      .Field("lookAtLerp", &Self::lookAtLerp)
      .Field("trampolineAnimDuration", &Self::trampolineAnimDuration)
      .Field("trampolineParent", &Self::trampolineParent)
      .Field("trampolineTemplate", &Self::trampolineTemplate)
      .Field("defaultTrampolines", &Self::defaultTrampolines)
      .Field("hitParticles", &Self::hitParticles)
      .Field("feverDuration", &Self::feverDuration)
      .Field("head", &Self::head)
      .Field("feverParticles", &Self::feverParticles)
      .Field("medals", &Self::medals)
      .Field("trampolineTrigger", &Self::trampolineTrigger)
      .Field("_mashingThreshold", &Self::_mashingThreshold);
}

// The computer runner replaces this method, so whatever is added here applies to the player alone.
// FindParts has to run before the first frame, since the ground test and the steering use the body
// and collider without checking them.
void PlayerBehavior::OnCreate() {
  if (gameData->gameInstance.consecutiveFailed > 0 && cantJumpIfFailed) canJump = false;
  gameData->player = this;
  WriteMedals();
  FindParts();
  if (trampolineTrigger) trampolineTrigger->setEnabled(false);
  BindListeners();
}

void PlayerBehavior::WriteMedals() {
  gameData->medals.setValue(medals);
  // Each write replaces the one before, and the last one stands: level 7 ends with zeros, level 8
  // with 4, 6 and 9.
  gameData->medals.setValue(kMedalCombos);
  if (gameData->levelNumber.value() <= kLastLevelWithoutMedals) {
    gameData->medals.setValue(Vector3(0));
  }
}

void PlayerBehavior::FindParts() {
  body_ = object().Require<engine::Body>();
  collider_ = object().FindInHierarchy<engine::Collider>();
  figure_ = object().FindInHierarchy<engine::Figure>();
  for (const Finishline* line : engine().scenes().FindAll<Finishline>()) {
    // The line that decides the race is one whose endLevel is off; if there are several, the last
    // one found is kept. With none, Sample leaves the progress untouched.
    if (!line->endLevel) _finishLine = line->transform();
  }
}

void PlayerBehavior::BindListeners() {
  using Self = PlayerBehavior;
  // OnTouchDown is overloaded, so its bare member pointer would be ambiguous; the lambda picks the
  // version without arguments.
  gameData->onTouchBegan.BindListener({this, [this] { OnTouchDown(); }});
  gameData->onTouchEnded.BindListener({this, &Self::OnTouchUp});
  gameData->onLevelStart.BindListener({this, &Self::OnLevelStart});
  gameData->onLevelComplete.BindListener({this, &Self::HoldingAnalytic});
  gameData->onLevelComplete.BindListener({this, &Self::Dance});
  gameData->combo.BindListener({this, &Self::OnComboChanged});
  // An upgrade rebuilds the stack at once, so trampolines collected so far are replaced.
  gameData->trampolinesUpgrade.BindListener({this, &Self::SetDefaultTrampolines});
}

void PlayerBehavior::OnFirstFrame() {
  gameData->showHoldingInstructions.setValue(false);
  SetDefaultTrampolines();
  // The settings may not have arrived yet, in which case OnFrame keeps trying.
  AdoptSpeed();
  // The first step would otherwise read the last level's progress, and leave its lane.
  Sample(gameData->levelProgression);
}

void PlayerBehavior::AdoptSpeed() {
  // The remote speed is taken once; a later change to maximumSpeed is not overwritten.
  if (speedAdopted_ || !gameData->gameSettings.initialized()) return;
  maximumSpeed = gameData->gameSettings.playerSpeed.value;
  speedAdopted_ = true;
}

bool PlayerBehavior::IsActive() const { return gameData->gameState.value() == GameState::Playing; }

void PlayerBehavior::OnFrame() {
  AdoptSpeed();
  Sample(gameData->levelProgression);
  // WatchForStandstill stands first because && would otherwise skip it and leave its timer and
  // last position stale. The grounded flag is still that of the previous frame, as Grounded runs
  // afterwards.
  const bool standing = WatchForStandstill() && grounded && IsActive();
  // A single frame of movement, or of not playing, sets the time back to zero, so only an unbroken
  // standstill adds up.
  groundStuckedTime = standing ? groundStuckedTime + engine().time().delta() : 0;
  Grounded();
  SetAnimations();
  if (!dead && IsStuck()) {
    LogInfo("Stucked death");
    Death();
  }
}

void PlayerBehavior::Sample(TavikData::FloatWriter& progression) {
  velocity = body_->velocity();
  // Falling and jumping are left out, so Steer and the figure see only the speed over the ground.
  velocity.y = 0;
  if (!_finishLine) return;
  progression.setValue(engine::Clamp01(transform().position().z / _finishLine->position().z));
}

bool PlayerBehavior::WatchForStandstill() {
  const Vector3 position = transform().position();
  const bool unmoved = engine::NearlyEqual(position, lastPosition);
  // Either moving or touching ground restarts the timer, so short stops in separate jumps don't
  // add up.
  airStuckedTime = unmoved && !grounded ? airStuckedTime + engine().time().delta() : 0;
  lastPosition = position;
  return unmoved;
}

bool PlayerBehavior::IsStuck() const {
  // A runner with trampolines left can still bounce free, so it is never counted as stuck.
  if (!trampolines.empty()) return false;
  // Wedged in a narrow gap with no jump left, it would keep the level from ever ending.
  const bool wedged = airStuckedTime > kWedgedTime && !(canJump && hasAirJump()) && IsActive();
  // The ground timer runs only while the game is played, so IsActive has to be tested just for the
  // wedged case.
  return groundStuckedTime > kStuckTime || wedged;
}

engine::Collider* PlayerBehavior::Underfoot(std::string_view layer,
                                            engine::Triggers triggers) const {
  // The ray starts at the middle, so half the collider's height takes it to the feet: a collider 2
  // units high is probed 1.1 units down.
  const auto hit = engine().physics().CastRay(transform().position(), kDown,
                                              collider_->bounds().extents.y + kGroundReach,
                                              engine().layers().MaskOf({layer}), triggers);
  return hit ? hit->collider : nullptr;
}

void PlayerBehavior::Grounded() {
  const bool wasGrounded = grounded;
  grounded = Underfoot(kDefaultLayer, engine::Triggers::Ignore) != nullptr;
  if (!grounded) return;
  // Landing is the change from air to ground, not every frame spent standing. The computer runner
  // is kept out because the combo belongs to the player.
  if (!wasGrounded && !isBot()) {
    Raise(FeedbackType::Landing, transform().position() - kLandingDrop * kUp);
    gameData->combo.setValue(0);
  }
  // Cleared on the ground in any case, which lets the physics step steer again.
  stucked = false;
}

void PlayerBehavior::SetAnimations() {
  if (!figure_) return;
  figure_->SetFloat("Velocity", std::max(glm::length(velocity), kLeastAnimatedSpeed));
  figure_->SetBool("Grounded", grounded);
  figure_->SetBool("Death", dead);
}

void PlayerBehavior::Dance() {
  if (figure_) figure_->SetBool("Dance", true);
}

void PlayerBehavior::OnPhysicsStep() {
  Gravity();
  // After half a second of hanging motionless the forward push stops, so that it no longer presses
  // the runner against what holds it and gravity can pull it free. The flag outlasts the timer and
  // is cleared by Grounded.
  if (airStuckedTime >= kStuckTime) stucked = true;
  if (!stucked) Move(kForward);
}

void PlayerBehavior::Gravity() {
  // This comes on top of the body's own gravity, and switching that off stops both.
  if (body_->useGravity && !grounded) body_->AddAcceleration(kDown * gravity);
}

float PlayerBehavior::targetSpeed() const {
  // The factors multiply: a speed of 14 becomes 21 with one of them and 31.5 with both.
  return maximumSpeed * (isFever ? kSurge : 1) * (isBoosted ? kSurge : 1);
}

void PlayerBehavior::Move(Vector3 direction) {
  if (!canMove) return;
  // The runner is braked to rest rather than left to coast.
  if (!IsActive() || dead) direction = Vector3(0);
  const float x = transform().position().x;
  const bool returning = gameData->levelProgression.value() >= 1 && std::abs(x) > kCentered;
  // The sideways lock holds the runner in its lane during the race and must be lifted before it
  // can steer back.
  body_->lockX = !returning;
  // This also applies when the direction was just set to zero, so after the level is over the
  // runner still moves sideways to the middle.
  if (returning) direction.x = -x;
  Steer(direction, targetSpeed());
}

void PlayerBehavior::Steer(Vector3 direction, float speed) {
  const Vector3 lacking = engine::Normalized(direction) * speed - velocity;
  // Dividing by the step turns a change of speed into an acceleration. From rest towards 14, with
  // an acceleration of 100 and a step of 0.02 seconds, this gives 70, which adds 1.4 in that step,
  // a tenth of the gap.
  const Vector3 push = lacking / engine().time().fixedStep() * acceleration / 1000.0f;
  // The vertical part is left to gravity and the jumps.
  body_->AddAcceleration({push.x, 0, push.z});
}

void PlayerBehavior::LookAt() {
  // Without a velocity there is no heading to turn to.
  if (dead || engine::NearlyEqual(velocity, Vector3(0))) return;
  transform().setRotation(
      engine::Slerp(transform().rotation(), engine::LookAlong(velocity), lookAtLerp));
}

void PlayerBehavior::ForceFever() {
  // StartFever sets the flag, so a call after that has no effect, even when the fever is over.
  if (!_didFever) Start(DOFever());
}

Routine PlayerBehavior::DOFever() {
  if (isBot()) co_return;
  StartFever();
  co_await Seconds(feverDuration);
  ShowSurge(false);
  isFever = false;
}

void PlayerBehavior::StartFever() {
  // An exception is logged and goes no further, so DOFever still waits and switches fever off. The
  // flag is set first, so a failed start is not tried again.
  try {
    _didFever = true;
    Raise(FeedbackType::Fever);
    isFever = true;
    for (const auto& particles : feverParticles) particles->Play();
  } catch (const std::exception& error) {
    const auto nameOf = [](const Component* part) { return part ? part->name() : "null"; };
    LogError(fmt::format("DOFever broke. FeedbackDispatcher: {} feverParticles[0]: {}",
                         nameOf(gameData->GetManager<FeedbackDispatcher>()),
                         nameOf(feverParticles.empty() ? nullptr : feverParticles[0].get())));
    LogError(error.what());
  }
}

Routine PlayerBehavior::DOBoost(float duration) {
  // A boost during a boost is dropped, not added: a second one asked for after 1 of 2 seconds
  // leaves the end where it was.
  if (isBoosted || isBot()) co_return;
  isBoosted = true;
  ShowSurge(true);
  co_await Seconds(duration);
  ShowSurge(false);
  isBoosted = false;
}

void PlayerBehavior::ShowSurge(bool shown) {
  for (const auto& particles : feverParticles) {
    if (particles) shown ? particles->Play() : particles->Stop();
  }
}

void PlayerBehavior::HoldingAnalytic() {
  // A level finished without held jumps sends no event.
  if (_holdingJumpCount == 0) return;
  if (auto* analytics = gameData->GetManager<Analytics>()) {
    analytics->HoldingJumpsUsed(_holdingJumpCount);
  }
}

void PlayerBehavior::Raise(FeedbackType type, std::optional<Vector3> position) const {
  // Filtering here lets the shared running code raise feedback without asking whose runner it is.
  if (isBot()) return;
  position ? RequestFeedback(*gameData, type, *position) : RequestFeedback(*gameData, type);
}

}  // namespace vaultrix

// The runner's stack of trampolines, what it runs into, and its death.

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "flow/game_manager.h"
#include "flow/toolkit/plix_extensions.h"
#include "presentation/feedback/feedback_dispatcher.h"
#include "race/course/trampoline_behavior.h"
#include "race/layers.h"
#include "race/runners/player_behavior.h"

namespace vaultrix {
namespace {

constexpr float kStackSpacing = 0.25f;

// How a trampoline is left in the air after a bounce.
constexpr Vector3 kUsedTilt{14, 0, 0};
constexpr float kUsedScale = 2;

// Where a trampoline of the course keeps the runner from bouncing.
constexpr Vector3 kNearOffset{0, -1, 0.25f};
constexpr float kNearRadius = 1;
constexpr float kNearBehind = 1;

}  // namespace

void PlayerBehavior::SetDefaultTrampolines() {
  defaultTrampolines = 0;
  BuildStack(defaultTrampolines + gameData->trampolinesUpgrade.value());
}

// Old trampolines are destroyed and the list emptied before any copy is made. The copies go
// through CollectTrampoline, so they raise the same pick-up feedback as those found on the course.
// A count of 0 leaves the runner without a stack.
void PlayerBehavior::BuildStack(int count) {
  for (const auto& trampoline : trampolines) {
    if (trampoline) trampoline->object().Destroy();
  }
  trampolines.clear();
  for (int i = 0; i < count; ++i) {
    const SceneObject& copy =
        engine().scenes().Copy(*trampolineTemplate, transform().position(), kNoRotation);
    CollectTrampoline(copy.Find<TrampolineBehavior>());
  }
}

void PlayerBehavior::OnLevelStart() {
  if (trampolineTrigger) trampolineTrigger->setEnabled(true);
}

void PlayerBehavior::CollectTrampoline(TrampolineBehavior* trampoline) {
  // A trampoline can be reported more than once, by OnContact and OnTrigger alike, and must enter
  // the list a single time.
  if (trampoline == nullptr || std::ranges::count(trampolines, Ref(trampoline)) > 0) return;
  // This has to be read before PlaceTrampolines moves the trampoline under trampolineParent.
  // JumpTrampoline later hands used ones back to this parent.
  if (!_trampolineLevelParent) _trampolineLevelParent = trampoline->object().parent();
  trampoline->Collect();
  trampolines.emplace_back(trampoline);
  if (!isBot()) gameData->onPickUpTrampoline.Dispatch();
  Raise(FeedbackType::TrampolinePickUp);
  PlaceTrampolines();
}

void PlayerBehavior::PlaceTrampolines() {
  engine::Tweens& tweens = engine().tweens();
  // The front of the list lies at the parent's origin and each later one 0.25 higher, so the third
  // sits at 0.5.
  Vector3 place{0};
  for (const auto& trampoline : trampolines) {
    Transform& carried = trampoline->transform();
    trampoline->object().SetParent(&trampolineParent->object());
    // Earlier tweens are finished first, so that an old move and a new one don't pull the same
    // trampoline to different places.
    tweens.Complete(carried);
    tweens.LocalRotate(carried, Vector3(0), trampolineAnimDuration);
    tweens.Scale(carried, Vector3(1), trampolineAnimDuration);
    tweens.LocalMove(carried, place, trampolineAnimDuration);
    place += kUp * kStackSpacing;
  }
}

void PlayerBehavior::JumpTrampoline() {
  if (trampolines.empty() || IsNearTrampoline()) return;
  const Vector3 feet = transform().position() - kUp;
  if (!isBot()) gameData->combo.setValue(gameData->combo.value() + 1);
  Raise(FeedbackType::Bounce, feet);
  Jump(trampolineJumpForce);

  // The bottom one is taken before the erase, since front() would then give the next. The
  // reference is to the trampoline itself, not to its entry in the list. PlaceTrampolines then
  // lets the others slide down without touching this one.
  TrampolineBehavior& bottom = *trampolines.front();
  trampolines.erase(trampolines.begin());
  PlaceTrampolines();

  // A placement tween still running would carry the trampoline away from the spot set below. The
  // parent changes before the scale, because a local scale counts from the parent.
  engine().tweens().Complete(bottom.transform());
  bottom.object().SetParent(_trampolineLevelParent.get());
  bottom.transform().setPosition(feet);
  bottom.transform().setRotation(engine::FromEuler(kUsedTilt));
  bottom.transform().setLocalScale(Vector3(kUsedScale));
  bottom.Jump();
  Spin();
}

// For a runner at z 10 the sphere reaches from z 9.25 to 11.25, one unit below him. A collider
// that it touches counts only if its own origin lies before z 9, so what matters is a trampoline
// that he has mostly passed.
bool PlayerBehavior::IsNearTrampoline() const {
  if (grounded) return false;
  const Vector3 position = transform().position();
  const auto near = engine().physics().OverlapSphere(position + kNearOffset, kNearRadius,
                                                     engine().layers().MaskOf({kTrampolineLayer}),
                                                     engine::Triggers::Ignore);
  return std::ranges::any_of(near, [&](const engine::Collider* collider) {
    return collider->transform().position().z < position.z - kNearBehind;
  });
}

void PlayerBehavior::OnContact(const engine::Contact& contact) {
  if (!IsActive() || dead) return;
  if (PlixExtensions::IsInLayerMask(contact.other.object(), kObstacleLayer)) HitObstacle(contact);
  CollectFrom(contact.other.object());
}

void PlayerBehavior::OnTrigger(engine::Collider& other) {
  if (IsActive() && !dead) CollectFrom(other.object());
}

void PlayerBehavior::CollectFrom(SceneObject& other) {
  if (PlixExtensions::IsInLayerMask(other, kTrampolineLayer)) {
    CollectTrampoline(other.Find<TrampolineBehavior>());
  }
}

// Fever turns the hit into a jump, an empty stack makes it deadly, and otherwise it costs one
// trampoline. The test for an empty stack also protects BreakTopTrampoline, which calls back()
// unchecked.
void PlayerBehavior::HitObstacle(const engine::Contact& contact) {
  if (isFever) {
    Jump(jumpForce);
  } else if (trampolines.empty()) {
    PlayHitParticles(contact);
    Death();
  } else {
    Raise(FeedbackType::HitObstacle);
    BounceBack();
    BreakTopTrampoline();
    gameData->showHoldingInstructions.setValue(true);
  }
}

// Obstacles take from the back of the list, bounces from the front. Those below keep their places,
// so PlaceTrampolines isn't needed.
void PlayerBehavior::BreakTopTrampoline() {
  TrampolineBehavior& top = *trampolines.back();
  trampolines.pop_back();
  // On its way to the stack, it would go on to that place measured from the course's start.
  engine().tweens().Stop(top.transform());
  top.Break();
}

void PlayerBehavior::PlayHitParticles(const engine::Contact& contact) {
  if (!hitParticles) return;
  // Taken off its parent, the effect stays at the point of contact, whatever happens to the
  // runner.
  hitParticles->object().SetParent(nullptr);
  hitParticles->transform().setPosition(contact.point);
  hitParticles->transform().setRotation(engine::LookAlong(contact.normal));
  hitParticles->Play();
}

void PlayerBehavior::Death() {
  if (!IsActive()) return;
  // The runner is already dead and at rest when LevelFail runs. Without a game manager he only
  // collapses.
  Collapse();
  if (GameManager* manager = gameData->gameManager()) manager->LevelFail();
}

void PlayerBehavior::Collapse() {
  // The flag ends the hold routine at its next check and makes OnContact and OnTrigger ignore what
  // follows.
  dead = true;
  body_->setVelocity(Vector3(0));
  body_->setAngularVelocity(Vector3(0));
  for (const auto& trampoline : trampolines) {
    // Stop comes before the new scale tween, which it would otherwise cancel too.
    engine().tweens().Stop(trampoline->transform());
    trampoline->Break();
    engine().tweens().Scale(trampoline->transform(), Vector3(1), trampolineAnimDuration);
  }
  trampolines.clear();
}

}  // namespace vaultrix

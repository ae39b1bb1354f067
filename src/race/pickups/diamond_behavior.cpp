/*
 * Lets the first living runner that touches a diamond during play take it. The sphere collider
 * doubles as the mark of a diamond still to be had: OnCreate turns it on, and BehaviorHit turns it
 * off before calling Collected, so later contacts stop at that check. Collected credits the
 * player, shrinks the diamond, and leaves the burst behind when the object goes.
 */
#include "race/pickups/diamond_behavior.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "flow/toolkit/saturating.h"
#include "presentation/feedback/feedback_dispatcher.h"
#include "race/contacts.h"
#include "race/runners/player_behavior.h"

namespace vaultrix {
namespace {

constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void DiamondBehavior::Describe(engine::Type<DiamondBehavior>& type) {
  type.Base<PlixBehavior>()
      .Field("loopingParticles", &DiamondBehavior::loopingParticles)
      .Field("collectedParticles", &DiamondBehavior::collectedParticles);
}

void DiamondBehavior::OnCreate() {
  _sphereCollider = object().Require<engine::SphereCollider>();
  _sphereCollider->setEnabled(true);
}

void DiamondBehavior::OnFirstFrame() {
  // Both systems are made active, but the burst isn't played until Collected.
  for (const auto& particles : {loopingParticles, collectedParticles}) {
    if (particles) particles->object().setActive(true);
  }
  if (loopingParticles) loopingParticles->Play();
  if (object().childCount() > 0) object().child(0).setActive(true);
  for (auto* animation : object().FindAll<engine::TweenAnimation>()) animation->Play();
}

void DiamondBehavior::OnTrigger(engine::Collider& other) {
  if (gameData->gameState.value() == GameState::Playing) BehaviorHit(other);
}

void DiamondBehavior::BehaviorHit(const engine::Collider& other) {
  const PlayerBehavior* runner = RunnerOf(other);
  // Two colliders can enter in one step; the first takes it.
  if (runner == nullptr || runner->dead || !_sphereCollider->enabled()) return;
  _sphereCollider->setEnabled(false);
  Collected(*runner);
}

void DiamondBehavior::Collected(const PlayerBehavior& runner) {
  if (!runner.isBot()) {
    RequestFeedback(*gameData, FeedbackType::DiamondPickUp);
    AddTo(gameData->diamondsLevelNumber, 1);
    AddTo(gameData->diamondsNumber, 1);
  }
  // The object must live through the shrink, so it is destroyed on completion; with its collider
  // off, nobody can take it meanwhile.
  engine().tweens().Scale(transform(), Vector3(0), kShrinkSeconds).OnComplete([this] {
    object().Destroy();
  });
  if (collectedParticles) {
    collectedParticles->Play();
    collectedParticles->object().SetParent(object().parent());  // So that it outlives the diamond.
  }
}

}  // namespace vaultrix

/*
 * Tells runners from other colliders by layer, finds the runner behind a collider, and starts a
 * piece's particle systems.
 */
#include "race/contacts.h"

#include "engine/particles/particle_system.h"
#include "flow/toolkit/plix_extensions.h"
#include "race/layers.h"
#include "race/runners/player_behavior.h"

namespace vaultrix {

bool IsRunnerBody(const engine::Collider& collider) {
  return PlixExtensions::IsInLayerMask(collider.object(), kPlayerLayer);
}

PlayerBehavior* RunnerOf(const engine::Collider& collider) {
  // The collider can sit on a child of the runner's object, so the search goes upwards.
  return collider.object().FindInParents<PlayerBehavior>();
}

void PlayParticles(SceneObject& piece) {
  for (auto* particles : piece.FindAllInHierarchy<engine::ParticleSystem>()) particles->Play();
}

}  // namespace vaultrix

#pragma once

// What the course's pieces ask about whatever touched them, and how they show that they were
// reached.

#include "engine/physics/collider.h"
#include "flow/engine_names.h"

namespace vaultrix {

class PlayerBehavior;

/// It is in the layer that both runners share.
bool IsRunnerBody(const engine::Collider& collider);
/// The runner that it is part of, or null.
PlayerBehavior* RunnerOf(const engine::Collider& collider);

/// Plays every particle system on `piece` and its active descendants.
void PlayParticles(SceneObject& piece);

}  // namespace vaultrix

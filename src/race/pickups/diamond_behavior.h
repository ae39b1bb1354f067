#pragma once

#include "flow/plix_behavior.h"

namespace engine {
class ParticleSystem;
class SphereCollider;
}  // namespace engine

namespace vaultrix {

/// A diamond on the course. Either runner takes it, but only the player earns it. Its object has a
/// sphere trigger, and its first child is what is seen.
class DiamondBehavior final : public PlixBehavior {
 public:
  static void Describe(engine::Type<DiamondBehavior>& type);

  Ref<engine::ParticleSystem> loopingParticles;    ///< Its sparkle; may be empty.
  Ref<engine::ParticleSystem> collectedParticles;  ///< The burst when it is taken; may be empty.

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTrigger(engine::Collider& other) override;

  void BehaviorHit(const engine::Collider& other);
  void Collected(const PlayerBehavior& runner);

  Ref<engine::SphereCollider> _sphereCollider;
};

}  // namespace vaultrix

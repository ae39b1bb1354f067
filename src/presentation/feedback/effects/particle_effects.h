#pragma once

#include "presentation/feedback/feedback_data.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace vaultrix {

/// A particle effect at the request's position, which is the world's origin if it gave none.
class ParticleEffectsData final : public FeedbackData {
 public:
  static void Describe(engine::Type<ParticleEffectsData>& type);
  void Check(const engine::Node& node) const;

  void Execute(GameData& gameData) override;

  Ref<Template> particleTemplate;  ///< Has a particle system at its root.
  bool playOnCreate = true;
  bool destroyOnEnd = true;
  Vector3 positionOffset{0};  ///< In the world's axes.
  Vector3 rotationOffset{0};  ///< Euler angles, in the copy's own axes.
};

/// Copies particle templates into the active scene, and leaves the copies to themselves.
class ParticleEffectsManager final : public FeedbackManager {
 public:
  void Execute(FeedbackData& data) override;

 private:
  void OnCreate() override;

  // A copy is created, and so starts playing, inside the copy call. So the entry's choice is lent
  // to the template for that long.
  void SetPlayOnCreate(const ParticleEffectsData& data);
  void RestorePlayOnCreate(const ParticleEffectsData& data) const;
  static void SetParticlesSettings(const ParticleEffectsData& data, engine::ParticleSystem& system);

  bool _previousPlayOnCreate = false;
  Ref<engine::Camera> _camera;
};

}  // namespace vaultrix

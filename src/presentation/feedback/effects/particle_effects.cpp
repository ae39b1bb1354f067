/*
 * Plays a particle request by copying its template and then adjusting the copy. The order matters:
 * the request's play flag goes into the template, the copy is made, the template's flag is put
 * back, and only then are the stop action and offsets set on the copy's own system.
 */
#include "presentation/feedback/effects/particle_effects.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/particles/particle_system.h"
#include "engine/picture/camera.h"
#include "engine/picture/picture.h"

namespace vaultrix {
namespace {

// Null when the template has no particle system. The callers then leave the play flag alone.
engine::ParticleSystem* TemplateSystem(const ParticleEffectsData& data) {
  return data.particleTemplate->root().Find<engine::ParticleSystem>();
}

}  // namespace

void ParticleEffectsData::Describe(engine::Type<ParticleEffectsData>& type) {
  type.Field("particleTemplate", &ParticleEffectsData::particleTemplate)
      .Field("playOnCreate", &ParticleEffectsData::playOnCreate)
      .Field("destroyOnEnd", &ParticleEffectsData::destroyOnEnd)
      .Field("positionOffset", &ParticleEffectsData::positionOffset)
      .Field("rotationOffset", &ParticleEffectsData::rotationOffset);
}

// The code that plays the effect dereferences the template without a test, so it depends on one
// being set.
void ParticleEffectsData::Check(const engine::Node& node) const {
  if (!particleTemplate) node.Fail("needs a particleTemplate");
}

void ParticleEffectsData::Execute(GameData& gameData) { HandTo<ParticleEffectsManager>(gameData); }

void ParticleEffectsManager::OnCreate() { _camera = engine().picture().mainCamera(); }

void ParticleEffectsManager::Execute(FeedbackData& data) {
  const auto& effect = dynamic_cast<const ParticleEffectsData&>(data);
  const Template& original = *effect.particleTemplate;
  SetPlayOnCreate(effect);
  // A rotation close to none counts as not given, and the copy keeps the template's own. A request
  // therefore can't ask for an unrotated copy of a rotated template.
  const Quaternion rotation = engine::NearlyEqual(effect.rotation, kNoRotation)
                                  ? original.root().transform().rotation()
                                  : engine::Normalized(effect.rotation);
  const SceneObject& copy = engine().scenes().Copy(original, effect.position, rotation);
  RestorePlayOnCreate(effect);
  if (auto* system = copy.Find<engine::ParticleSystem>()) SetParticlesSettings(effect, *system);
}

void ParticleEffectsManager::SetPlayOnCreate(const ParticleEffectsData& data) {
  if (auto* system = TemplateSystem(data)) {
    // There is room for one saved flag, so each set has to be followed by its restore before the
    // next request is played.
    _previousPlayOnCreate = std::exchange(system->playOnCreate, data.playOnCreate);
  }
}

void ParticleEffectsManager::RestorePlayOnCreate(const ParticleEffectsData& data) const {
  if (auto* system = TemplateSystem(data)) system->playOnCreate = _previousPlayOnCreate;
}

void ParticleEffectsManager::SetParticlesSettings(const ParticleEffectsData& data,
                                                  engine::ParticleSystem& system) {
  system.stopAction = data.destroyOnEnd ? engine::StopAction::Destroy : engine::StopAction::None;
  Transform& placement = system.transform();
  placement.setPosition(placement.position() + data.positionOffset);
  // The offset is the right-hand factor, which turns the copy about its own axes. Swapping the
  // factors would turn it about the world's.
  placement.setRotation(placement.rotation() * engine::FromEuler(data.rotationOffset));
}

}  // namespace vaultrix

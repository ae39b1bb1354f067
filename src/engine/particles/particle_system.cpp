/*
 * Particles are not stored here: a system keeps a seed, a start time and an emission length, and
 * Collect works out each living particle anew from its number and age. Play and Stop reach the
 * whole hierarchy and call Begin and EndEmission on the systems there, which enter them in the
 * lists of Particles. Advance then calls Tend on the watched ones, which notes birth places for
 * world-space effects and retires a system after its last particle.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Spreads the seeds of successive particles over the whole range.
constexpr std::uint32_t kSeedStride = 0x9e3779b9;

EmitterPlacement PlacementOf(const Transform& transform) {
  return {transform.position(), transform.rotation()};
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Field("effect", &ParticleSystem::effect)
      .Field("playOnCreate", &ParticleSystem::playOnCreate)
      .Field("stopAction", &ParticleSystem::stopAction)
      .Action("Play", &ParticleSystem::Play)
      .Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().FindAllInHierarchy<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : object().FindAllInHierarchy<ParticleSystem>()) {
    system->EndEmission();
  }
}

bool ParticleSystem::emitting() const { return playing_ && elapsed() < emissionLength_; }

void ParticleSystem::Collect(std::vector<Particle>& particles) const {
  if (!playing_ || !effect) return;
  const ParticleEffect& look = *effect;
  const EmitterPlacement here = PlacementOf(transform());
  const double now = elapsed();
  for (int number = oldest(), end = born(); number < end; ++number) {
    const auto noted = static_cast<size_t>(number - firstBirth_);
    // Hangs on the run's seed and the number alone, so a particle looks the same at each call.
    // Unsigned arithmetic may wrap around freely.
    const auto seed = seed_ + static_cast<std::uint32_t>(number) * kSeedStride;
    Particle particle;
    // A particle without a noted place, because the effect is not in world space or it was born
    // after the last Tend, is put where the emitter is now.
    if (look.Evaluate(static_cast<std::int32_t>(seed),
                      static_cast<float>(now - look.BirthTime(number)),
                      noted < births_.size() ? births_[noted] : here, particle)) {
      particles.push_back(particle);
    }
  }
}

void ParticleSystem::OnEnable() {
  if (playOnCreate) Play();
}

void ParticleSystem::OnDisable() {
  // The entry in tended_ can stay: the next Advance gets false from Tend and drops it.
  if (playing_) std::erase(engine().particles().playing_, Ref(*this));
  playing_ = false;
}

void ParticleSystem::Begin() {
  // A system that has stopped but still has living particles does start over. The new seed and
  // start time replace them, and it keeps its one entry in the list.
  if (!enabled() || !object().activeInScene() || emitting()) return;
  if (!playing_) engine().particles().playing_.emplace_back(*this);
  playing_ = true;
  seed_ = static_cast<std::uint32_t>(
      engine().effectsRandom().Below(0, std::numeric_limits<int>::max()));
  startTime_ = engine().time().scaled();
  emissionLength_ = 0;
  // Without an effect the length stays 0 and the system is spent at once. A delay of 0.5 and a
  // duration of 2 give 2.5.
  if (effect) {
    emissionLength_ = effect->loop ? std::numeric_limits<double>::infinity()
                                   : double{effect->delay} + effect->duration;
  }
  births_.clear();
  firstBirth_ = 0;
  engine().particles().Watch(*this);
}

void ParticleSystem::EndEmission() {
  if (!emitting()) return;
  // Freezes born() while the living particles age: stopped at 3 seconds with a lifetime.y of 2,
  // the system is spent at 5. One that looped in its own space had left the watch list and must
  // return to it.
  emissionLength_ = elapsed();
  engine().particles().Watch(*this);
}

bool ParticleSystem::Tend() {
  if (!playing_) return false;
  const bool leavesTrail = effect && effect->worldSpace;
  if (leavesTrail) NoteBirths();
  if (std::isinf(emissionLength_)) return leavesTrail;
  if (!spent()) return true;

  // The object goes only when every system found on it is spent, so this one stays watched while
  // another still has particles.
  if (stopAction == StopAction::Destroy) {
    for (ParticleSystem* other : object().FindAllInHierarchy<ParticleSystem>()) {
      if (other->playing_ && !other->spent()) return true;
    }
    object().Destroy();
  }
  OnDisable();
  return false;
}

void ParticleSystem::NoteBirths() {
  // More particles may have died than were noted. With firstBirth_ 10, four places and oldest() at
  // 17, all four go and the numbering resumes at 17.
  const int gone = std::min(oldest() - firstBirth_, static_cast<int>(births_.size()));
  births_.erase(births_.begin(), births_.begin() + gone);
  firstBirth_ = oldest();

  // Spread along the way that the emitter has come, or a fast one would leave clumps.
  const EmitterPlacement here = PlacementOf(transform());
  const Vector3 from = births_.empty() ? here.position : births_.back().position;
  // With born() at 20, firstBirth_ 12 and five places noted, three are new and lie at 1/3, 2/3 and
  // the whole of the way.
  const int added = born() - firstBirth_ - static_cast<int>(births_.size());
  for (int i = 1; i <= added; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(added);
    births_.push_back({Lerp(from, here.position, along), here.rotation});
  }
}

bool ParticleSystem::spent() const {
  return elapsed() >= emissionLength_ + (effect ? effect->lifetime.y : 0);
}

double ParticleSystem::elapsed() const { return engine().time().scaled() - startTime_; }

// The cap at born() keeps the range from turning inside out once emission has ended. Both counts
// read effect, so callers check it first.
int ParticleSystem::oldest() const {
  return std::min(effect->BornBy(elapsed() - effect->lifetime.y), born());
}

int ParticleSystem::born() const { return effect->BornBy(std::min(elapsed(), emissionLength_)); }

void Particles::Watch(ParticleSystem& system) {
  if (!system.tended_) tended_.emplace_back(system);
  system.tended_ = true;
}

void Particles::Advance() {
  // tended_ on the system mirrors its place in the list, which is how Watch avoids a second entry.
  std::erase_if(tended_, [](const Ref<ParticleSystem>& system) {
    if (!system) return true;
    system->tended_ = system->Tend();
    return !system->tended_;
  });
}

}  // namespace engine

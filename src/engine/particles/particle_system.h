#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/particles/particle_effect.h"
#include "engine/scene/component.h"

namespace engine {

/// What becomes of a system's object once it and its children have no particles left.
enum class StopAction { None, Destroy };
constexpr auto MemberNames(StopAction) { return std::array{"None", "Destroy"}; }

/// Plays a particle effect at its object, in scaled time. Deactivating the object clears it.
class ParticleSystem final : public Component {
 public:
  static void Describe(Type<ParticleSystem>& type);

  /// Starts this system and every other on its object and that object's active descendants. One
  /// that is still emitting goes on as it was; one that has stopped starts over.
  void Play();
  /// The same systems emit no more, and their particles live out their lives.
  void Stop();

  /// From `Play` until its last particle has died.
  bool playing() const { return playing_; }
  /// From `Play` until `Stop` or the end of the effect's emission.
  bool emitting() const;
  /// Adds its living particles to `particles`.
  void Collect(std::vector<Particle>& particles) const;

  Ref<ParticleEffect> effect;  ///< Without one it only plays its children.
  bool playOnCreate = false;   ///< It also plays whenever its object is activated again.
  StopAction stopAction = StopAction::None;

 private:
  friend class Particles;

  void OnEnable() override;
  void OnDisable() override;

  void Begin();
  void EndEmission();
  /// Notes where new particles were born and sees to the end; false once it needs no more calls.
  bool Tend();
  void NoteBirths();
  /// Its last particle has died.
  bool spent() const;
  /// Seconds since it began.
  double elapsed() const;
  /// The particles that may be alive are those from `oldest()` up to but not including `born()`.
  int oldest() const;
  int born() const;

  bool playing_ = false;
  bool tended_ = false;
  std::uint32_t seed_ = 0;
  double startTime_ = 0;
  double emissionLength_ = 0;  ///< Infinite while it loops.

  // In world space: where the emitter stood for each particle from number `firstBirth_` on.
  std::vector<EmitterPlacement> births_;
  int firstBirth_ = 0;
};

/// The playing particle systems. Particles are worked out only when they are drawn, so a system
/// that loops in its own space costs nothing from frame to frame.
class Particles {
 public:
  /// In the order in which they began.
  const std::vector<Ref<ParticleSystem>>& playing() const { return playing_; }

  /// Once a frame, after everything has moved.
  void Advance();

 private:
  friend class ParticleSystem;

  void Watch(ParticleSystem& system);

  std::vector<Ref<ParticleSystem>> playing_;
  std::vector<Ref<ParticleSystem>> tended_;  ///< Those that leave a trail or have an end.
};

}  // namespace engine

/*
 * Plays haptics on a simple rumble motor by reducing each one to a strength and a time.
 * OpenRumbleMotor hands out a motor only if the constructor found one that can rumble, so the
 * playing methods use the device without checking for null. Preset kinds and continuous haptics
 * both end in Rumble.
 */
#include "engine/host/rumble.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// A plain motor has only a strength and a time to tell the kinds apart with.
struct Pulse {
  float strength;
  float seconds;
};

// Indexed by the value of HapticKind, so the rows must keep the order of the enum. A missing row
// would be zero and play nothing; one too many doesn't compile.
constexpr std::array<Pulse, MemberNames(HapticKind{}).size()> kPulses{{
    {0.3f, 0.015f},  // Selection
    {0.7f, 0.12f},   // Success
    {0.8f, 0.16f},   // Warning
    {1.0f, 0.25f},   // Failure
    {0.35f, 0.02f},  // LightImpact
    {0.65f, 0.04f},  // MediumImpact
    {1.0f, 0.08f},   // HeavyImpact
    {1.0f, 0.02f},   // RigidImpact
    {0.3f, 0.08f},   // SoftImpact
    {0, 0},          // None
}};

class RumbleMotor final : public Haptics {
 public:
  RumbleMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    // Goes on past devices that open but can't rumble, closing each before trying the next.
    for (int i = 0; i < SDL_NumHaptics() && !motor_; ++i) {
      motor_.reset(SDL_HapticOpen(i));
      if (motor_ && SDL_HapticRumbleInit(motor_.get()) != 0) motor_.reset();
    }
  }
  ~RumbleMotor() override {
    // The device has to be closed before its subsystem quits; left to the member's own destructor,
    // that would come after.
    motor_.reset();
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  bool found() const { return motor_ != nullptr; }

  void Play(HapticKind kind) override { Rumble(kPulses.at(static_cast<size_t>(kind))); }
  void StartContinuous(const ContinuousHaptic& haptic) override {
    Rumble({haptic.intensity, haptic.duration});
  }
  void StopContinuous() override { SDL_HapticRumbleStop(motor_.get()); }

 private:
  void Rumble(Pulse pulse) {
    // HapticKind::None ends here, without disturbing a pulse that is still playing.
    if (pulse.seconds <= 0) return;
    SDL_HapticRumblePlay(motor_.get(), std::clamp(pulse.strength, 0.0f, 1.0f),
                         static_cast<Uint32>(pulse.seconds * 1000));
  }

  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> motor_{nullptr, &SDL_HapticClose};
};

}  // namespace

std::shared_ptr<Haptics> OpenRumbleMotor() {
  auto motor = std::make_shared<RumbleMotor>();
  return motor->found() ? motor : nullptr;
}

}  // namespace engine

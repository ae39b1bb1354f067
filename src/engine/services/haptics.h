#pragma once

#include <array>

namespace engine {

enum class HapticKind {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};

constexpr auto MemberNames(HapticKind) {
  return std::array{"Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
                    "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};
}

/// A vibration that holds until its time is up or it is stopped.
struct ContinuousHaptic {
  float intensity = 1;  ///< 0..1.
  float sharpness = 1;  ///< 0 is a dull rumble, 1 a crisp buzz.
  float duration = 0;   ///< Real seconds.
  /// What a device that can't hold a vibration plays in its place.
  HapticKind fallback = HapticKind::None;

  bool operator==(const ContinuousHaptic&) const = default;
};

/// The device's vibration motor. This one stands for a device without; a host that finds a motor
/// derives from it and passes its own in `EngineOptions::haptics`.
class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(HapticKind /*kind*/) {}
  /// Replaces a continuous haptic that is running.
  virtual void StartContinuous(const ContinuousHaptic& haptic) { Play(haptic.fallback); }
  virtual void StopContinuous() {}
};

}  // namespace engine

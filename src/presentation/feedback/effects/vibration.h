#pragma once

#include "engine/services/haptics.h"
#include "presentation/feedback/feedback_data.h"

namespace vaultrix {

/// A haptic: a single one, or one that holds.
class VibrationData final : public FeedbackData {
 public:
  static void Describe(engine::Type<VibrationData>& type);

  void Execute(GameData& gameData) override;

  /// Also what stands in for a continuous haptic on a device that has none.
  engine::HapticKind hapticType = engine::HapticKind::Selection;
  bool stopContinuousHaptic = false;  ///< First ends the continuous haptic that is running.
  bool continuous = false;            ///< Counts only with a `duration`.
  float intensity = 0;                ///< 0..1.
  float sharpness = 0;                ///< 0..1.
  float duration = 0;                 ///< Real seconds.
};

/// Plays haptics unless the player has switched them off.
class VibrationManager final : public FeedbackManager {
 public:
  void Execute(FeedbackData& data) override;
  /// Lets the player feel that vibration was switched back on.
  void VibrationDisabled(bool disable);

 private:
  void OnCreate() override;
};

}  // namespace vaultrix

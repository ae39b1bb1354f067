/*
 * Hands a haptic entry to its manager, which passes it to the engine's haptics unless vibration is
 * disabled. The manager also listens to that setting and answers with a selection haptic when it
 * is switched back on.
 */
#include "presentation/feedback/effects/vibration.h"

namespace vaultrix {

void VibrationData::Describe(engine::Type<VibrationData>& type) {
  type.Field("hapticType", &VibrationData::hapticType)
      .Field("stopContinuousHaptic", &VibrationData::stopContinuousHaptic)
      .Field("continuous", &VibrationData::continuous)
      .Field("intensity", &VibrationData::intensity)
      .Field("sharpness", &VibrationData::sharpness)
      .Field("duration", &VibrationData::duration);
}

void VibrationData::Execute(GameData& gameData) { HandTo<VibrationManager>(gameData); }

void VibrationManager::OnCreate() {
  gameData->vibrationDisabled.BindListener({this, &VibrationManager::VibrationDisabled});
  engine().haptics().Play(engine::HapticKind::Selection);
}

void VibrationManager::VibrationDisabled(bool disable) {
  if (!disable) engine().haptics().Play(engine::HapticKind::Selection);
}

void VibrationManager::Execute(FeedbackData& data) {
  const auto& haptic = dynamic_cast<const VibrationData&>(data);
  if (gameData->vibrationDisabled.value()) return;
  engine::Haptics& motor = engine().haptics();
  // The stop comes before the start, so that one entry can end the running haptic and put its own
  // in its place.
  if (haptic.stopContinuousHaptic) motor.StopContinuous();
  // A continuous entry whose duration is 0 has no length to hold for, so it plays as a single
  // haptic.
  if (haptic.continuous && haptic.duration > 0) {
    motor.StartContinuous({haptic.intensity, haptic.sharpness, haptic.duration, haptic.hapticType});
  } else {
    motor.Play(haptic.hapticType);
  }
}

}  // namespace vaultrix

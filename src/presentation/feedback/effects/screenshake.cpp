/*
 * Shakes the transform above the main camera and eases it back to rest afterwards. Requests come
 * in directly or by feedback type. Those by type first pass the player's disabling switch and a
 * search of the configured records, and both routes end in the same play method. Its completion
 * callback starts the return.
 */
#include "presentation/feedback/effects/screenshake.h"

#include "engine/picture/camera.h"
#include "engine/picture/picture.h"
#include "engine/tween/tweens.h"

namespace vaultrix {
namespace {

constexpr const char* kTweenId = "Screenshake";
constexpr float kReturnSeconds = 0.5f;

}  // namespace

void ShakeSettings::Describe(engine::Type<ShakeSettings>& type) {
  type.Field("duration", &ShakeSettings::duration)
      .Field("strength", &ShakeSettings::strength)
      .Field("vibrato", &ShakeSettings::vibrato)
      .Field("randomness", &ShakeSettings::randomness);
}

void ScreenshakeData::Execute(GameData& gameData) { HandTo<ScreenshakeManager>(gameData); }

void ScreenshakeManager::Screenshake::Describe(engine::Type<Screenshake>& type) {
  type.Base<ShakeSettings>().Field("screenshakeType", &Screenshake::screenshakeType);
}

void ScreenshakeManager::Describe(engine::Type<ScreenshakeManager>& type) {
  type.Base<PlixBehavior>().Field("screenshakes", &ScreenshakeManager::screenshakes);
}

void ScreenshakeManager::OnCreate() {
  const engine::Camera* camera = engine().picture().mainCamera();
  // Moving the parent leaves the camera's own local position alone. Without a parent the error is
  // logged once here, and later shakes do nothing.
  if (camera != nullptr) _target = camera->transform().parent();
  if (!_target) LogError("Screen shakes need a main camera that has a parent.");
}

void ScreenshakeManager::Execute(FeedbackData& data) {
  const auto& shake = dynamic_cast<const ScreenshakeData&>(data);
  Play(shake, shake.strength);
}

void ScreenshakeManager::Shake(FeedbackType type) {
  if (const Screenshake* shake = AllowedShake(type)) Play(*shake, shake->strength);
}

void ScreenshakeManager::Shake(FeedbackType type, Vector3 direction) {
  if (const Screenshake* shake = AllowedShake(type)) {
    // Normalizing makes the length of `direction` irrelevant: (3, 4, 0) with a `strength.x` of 2
    // gives (1.2, 1.6, 0).
    Play(*shake, engine::Normalized(direction) * shake->strength.x);
  }
}

const ScreenshakeManager::Screenshake* ScreenshakeManager::AllowedShake(FeedbackType type) {
  if (gameData->screenshakeDisabled.value()) return nullptr;
  // The order of the list matters, as a second record of the same type is never reached.
  for (const Screenshake& shake : screenshakes) {
    if (shake.screenshakeType == type) return &shake;
  }
  return nullptr;
}

void ScreenshakeManager::Play(const ShakeSettings& shake, Vector3 strength) {
  if (!_target) return;
  engine::Tweens& tweens = engine().tweens();
  // This stops by target and not by id, because the move back to rest carries no id and would
  // otherwise pull against the new shake.
  tweens.Stop(*_target);
  tweens.ShakePosition(*_target, strength, shake.duration, {shake.vibrato, shake.randomness})
      .Id(kTweenId)
      .Unscaled()
      .OwnedBy(*this)
      .OnComplete([this] { ResetScreenshake(); });
}

void ScreenshakeManager::ResetScreenshake() {
  // A shake still running under the id is left to finish, and its own completion starts the
  // return.
  if (!_target || engine().tweens().IsRunning(kTweenId)) return;
  engine().tweens().LocalMove(*_target, _initialPosition, kReturnSeconds).Unscaled();
}

}  // namespace vaultrix

/*
 * Turns a field-of-view request into a phase towards the requested angle and, when the request has
 * an end, a timer that starts the phase back. The tweens and the timer share one id, by which a
 * later request finds and finishes them. The stored angle links requests: it is what an
 * interrupted pulse, an end phase and a reset go back to.
 */
#include "presentation/feedback/effects/fov.h"

#include "engine/picture/camera.h"
#include "engine/picture/picture.h"
#include "engine/tween/tweens.h"

namespace vaultrix {
namespace {

constexpr const char* kTweenId = "FOV";

}  // namespace

void FOVData::Describe(engine::Type<FOVData>& type) {
  type.Base<PulseData>()
      .Field("timeScaleIndependant", &FOVData::timeScaleIndependant)
      .Field("resetFOV", &FOVData::resetFOV)
      .Field("isRelative", &FOVData::isRelative)
      .Field("FOV", &FOVData::FOV)
      .Field("relativeFOV", &FOVData::relativeFOV);
}

void FOVData::Execute(GameData& gameData) { HandTo<FOVManager>(gameData); }

void FOVManager::OnCreate() {
  _camera = engine().picture().mainCamera();
  if (_camera) _initialFOV = _camera->fieldOfView;
}

void FOVManager::Execute(FeedbackData& data) {
  const auto& pulse = dynamic_cast<const FOVData&>(data);
  if (!_camera) _camera = engine().picture().mainCamera();
  if (!_camera) return;

  engine::Tweens& tweens = engine().tweens();
  // The old pulse may leave the view between two angles. Unless the stored one is put back first,
  // the code below would store that as the resting angle.
  if (tweens.IsRunning(kTweenId)) {
    tweens.Complete(kTweenId);
    _camera->fieldOfView = _initialFOV;
  }
  const bool unscaled = pulse.timeScaleIndependant;
  if (pulse.resetFOV) return RunPhase(pulse.startPhase(), _initialFOV, false, unscaled);

  // With 60 at rest and a relative 10, repeated pulses go to 70 and back to 60. A pulse without an
  // end stores nothing, so a reset after it still finds the earlier angle.
  if (pulse.hasEnd) _initialFOV = _camera->fieldOfView;
  RunPhase(pulse.startPhase(), pulse.isRelative ? pulse.relativeFOV : pulse.FOV, pulse.isRelative,
           unscaled);
  if (!pulse.hasEnd) return;
  // The phase is copied, so the callback doesn't depend on the request's later state.
  const auto end = [this, phase = pulse.endPhase(), unscaled] {
    RunPhase(phase, _initialFOV, false, unscaled);
  };
  tweens.After(*this, pulse.endDelay(), end).OwnedBy(*_camera).Id(kTweenId).Unscaled(unscaled);
}

void FOVManager::RunPhase(PulseData::Phase phase, float degrees, bool relative, bool unscaled) {
  float& fieldOfView = _camera->fieldOfView;
  // An instant phase leaves no tween behind for the next request to find.
  if (phase.instant) {
    fieldOfView = relative ? fieldOfView + degrees : degrees;
    return;
  }
  engine::Tweens& tweens = engine().tweens();
  tweens.Variable(*_camera, fieldOfView, degrees, phase.duration)
      .Relative(relative)
      .Ease(phase.ease)
      .Id(kTweenId)
      .Unscaled(unscaled);
}

}  // namespace vaultrix

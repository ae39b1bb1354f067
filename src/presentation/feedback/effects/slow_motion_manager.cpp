/*
 * Slows the game clock and tints the picture, then brings both back. The clock ramp, the tints and
 * the timer that ends the effect share one tween id, so starting or stopping first clears whatever
 * is in progress. The clock's fixed step follows its scale, and the tints return to the values
 * read from the working profile.
 */
#include "presentation/feedback/effects/slow_motion_manager.h"

#include "engine/picture/camera.h"
#include "engine/picture/picture.h"
#include "engine/tween/tweens.h"

namespace vaultrix {
namespace {

constexpr const char* kTweenId = "SloMo";

}  // namespace

void SlowMotionManager::Describe(engine::Type<SlowMotionManager>& type) {
  // `StartSlowMotion` is overloaded, so the typed pointer picks the version with one float.
  void (SlowMotionManager::*const startFor)(float) = &SlowMotionManager::StartSlowMotion;
  type.Base<PlixBehavior>()
      .Field("slowMoValue", &SlowMotionManager::slowMoValue)
      .Field("slowMoDuration", &SlowMotionManager::slowMoDuration)
      .Field("changePostProcess", &SlowMotionManager::changePostProcess)
      .Field("vignettingValue", &SlowMotionManager::vignettingValue)
      .Field("chromaticAberrationValue", &SlowMotionManager::chromaticAberrationValue)
      .Field("colorAdjustmentsExposureValue", &SlowMotionManager::colorAdjustmentsExposureValue)
      .Action("StartSlowMotion", startFor)
      .Action("StopSlowMotion", &SlowMotionManager::StopSlowMotion);
}

void SlowMotionManager::OnCreate() {
  GetPostProcessProfile();
  // The base for later fixed steps is taken once, here, so that repeated scaling doesn't compound.
  _initialFixedDeltaTime = engine().time().fixedStep();
  timeScale = engine().time().timeScale();
}

void SlowMotionManager::StartSlowMotion(float slowMotionValue, float duration) {
  engine::Tweens& tweens = engine().tweens();
  slowMoEnabled = true;
  // This has to come before the new tweens, which carry the same id and would be stopped with the
  // old ones.
  tweens.Stop(kTweenId);
  TweenTime(1, slowMotionValue);
  // A duration of 0 sets no timer, and the slow motion lasts until it is stopped. Otherwise the
  // time includes the ramp: 2 seconds with a `slowMoDuration` of 0.5 leaves 1.5 at full effect.
  // The timer is unscaled, or the slowed clock would stretch it.
  if (duration != 0) {
    tweens.After(*this, duration, [this] { StopSlowMotion(); }).Id(kTweenId).Unscaled();
  }
  SetPostProcess(true);
}

void SlowMotionManager::StopSlowMotion() {
  engine().tweens().Stop(kTweenId);
  // The ramp starts at the current scale, so stopping halfway down, say at 0.6, goes from 0.6 to 1
  // without a jump.
  TweenTime(engine().time().timeScale(), 1);
  SetPostProcess(false);
  slowMoEnabled = false;
}

void SlowMotionManager::TweenTime(float from, float to) {
  const auto set = [this](float time) { SetTime(time); };
  engine().tweens().Between(*this, from, to, slowMoDuration, set).Id(kTweenId).Unscaled();
}

void SlowMotionManager::SetTime(float time) {
  engine::Time& clock = engine().time();
  clock.setTimeScale(time);
  // Scaling the step keeps the number of steps per real second: a base of 0.02 at scale 0.5
  // becomes 0.01, which is still 50 a second.
  clock.setFixedStep(_initialFixedDeltaTime * clock.timeScale());
  timeScale = clock.timeScale();
}

// Hands the visitor each effect that was found, its live value, its stored normal value and its
// slow-motion value. The live and normal values are passed as references, so a visitor can write
// them.
template <class Visitor>
void SlowMotionManager::ForEachTint(Visitor visit) {
  if (_vignette) {
    visit(*_vignette, _vignette->intensity.value, _initialVignettingValue, vignettingValue);
  }
  if (_chromaticAberration) {
    visit(*_chromaticAberration, _chromaticAberration->intensity.value,
          _initialChromaticAberrationValue, chromaticAberrationValue);
  }
  if (_colorAdjustments) {
    visit(*_colorAdjustments, _colorAdjustments->postExposure.value,
          _initialColorGradingExposureValue, colorAdjustmentsExposureValue);
  }
}

void SlowMotionManager::GetPostProcessProfile() {
  // Old tints are undone before the values are read again. Otherwise a call during slow motion
  // would store tinted values as normal.
  ResetPostProcessProfile();
  const engine::Camera* camera = engine().picture().mainCamera();
  _postProcessVolume = camera != nullptr ? camera->object().Find<engine::PostVolume>() : nullptr;
  _vignette = nullptr;
  _chromaticAberration = nullptr;
  _colorAdjustments = nullptr;
  if (!_postProcessVolume) return;
  engine::PostProfile& profile = _postProcessVolume->workingProfile();
  _vignette = profile.Find<engine::Vignette>();
  _chromaticAberration = profile.Find<engine::ChromaticAberration>();
  _colorAdjustments = profile.Find<engine::ColorAdjustments>();
  ForEachTint([](const auto&, float value, float& normal, float) { normal = value; });
}

void SlowMotionManager::SetPostProcess(bool enable) {
  if (!changePostProcess) return;
  engine::Tweens& tweens = engine().tweens();
  ForEachTint([&](const auto& effect, float& value, float normal, float slow) {
    // Tints take as long as the clock's ramp, so both arrive together.
    tweens.Variable(effect, value, enable ? slow : normal, slowMoDuration)
        .OwnedBy(*this)
        .Id(kTweenId)
        .Unscaled();
  });
}

// Writes the normal values at once, with no tween.
void SlowMotionManager::ResetPostProcessProfile() {
  ForEachTint([](const auto&, float& value, float normal, float) { value = normal; });
}

}  // namespace vaultrix

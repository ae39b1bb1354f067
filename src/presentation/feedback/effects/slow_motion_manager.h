#pragma once

#include "engine/picture/post_effects.h"
#include "flow/plix_behavior.h"

namespace vaultrix {

/// Slows the whole game, with physics steps to match, and can tint the picture meanwhile. It always
/// starts from and ends at time scale 1, so it undoes a speed that the player has bought.
class SlowMotionManager final : public PlixBehavior {
 public:
  static void Describe(engine::Type<SlowMotionManager>& type);

  /// Slows down and stops again after `duration` real seconds; with 0, not until it is told to.
  void StartSlowMotion(float duration) { StartSlowMotion(slowMoValue, duration); }
  void StartSlowMotion(float slowMotionValue, float duration);
  void StopSlowMotion();
  /// Takes its tints off, then takes the main camera's effects as they are now for the normal look.
  void GetPostProcessProfile();

  float timeScale = 1;         ///< The last one that it set.
  bool slowMoEnabled = false;  ///< From a start until the next stop.
  float slowMoValue = 0.5f;
  float slowMoDuration = 0.5f;  ///< Real seconds of every transition.

  bool changePostProcess = false;  ///< While slow, the picture takes the next three values.
  float vignettingValue = 0;
  float chromaticAberrationValue = 0;
  float colorAdjustmentsExposureValue = 0;

 private:
  void OnCreate() override;
  void OnDestroy() override { ResetPostProcessProfile(); }

  void TweenTime(float from, float to);
  void SetTime(float time);
  void SetPostProcess(bool enable);
  void ResetPostProcessProfile();
  /// Calls `visit(effect, value, normalValue, slowValue)` for each tint whose effect exists.
  template <class Visitor>
  void ForEachTint(Visitor visit);

  float _initialFixedDeltaTime = 0;  ///< The physics step at time scale 1.
  Ref<engine::PostVolume> _postProcessVolume;
  Ref<engine::Vignette> _vignette;
  Ref<engine::ChromaticAberration> _chromaticAberration;
  Ref<engine::ColorAdjustments> _colorAdjustments;
  float _initialVignettingValue = 0;
  float _initialChromaticAberrationValue = 0;
  float _initialColorGradingExposureValue = 0;
};

}  // namespace vaultrix

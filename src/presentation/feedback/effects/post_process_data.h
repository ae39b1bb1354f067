#pragma once

// Pulses of the main camera's post-processing. An entry drives every parameter of its effect, so
// content should give them all: what it leaves out is zero until a camera is there to copy from.

#include "engine/picture/post_effects.h"
#include "presentation/feedback/effects/pulse_data.h"

namespace vaultrix {

/// Each kind names its `Effect` and `kTweenId`, and pairs its fields with the effect's parameters
/// in `ForEachParameter`.
class PostProcessData : public PulseData {
 public:
  static void Describe(engine::Type<PostProcessData>& type);

  void Execute(GameData& gameData) override;
  /// Copies the authored values of its effect into its fields, if there are any.
  virtual void GetCameraSettings() = 0;
  /// For content tools: puts its effect back as it was authored.
  void ResetCameraSettings(engine::Engine& engine);

  /// That effect as it is authored for the main camera, or null.
  template <class Effect>
  static const Effect* GetPostProcessComponent() {
    engine::PostProfile* profile = AuthoredProfile();
    return profile != nullptr ? profile->Find<Effect>() : nullptr;
  }

  bool resetSettings = false;  ///< Goes to the authored values instead of its own, and stays.
  bool timeScaleIndependent = true;

 private:
  static engine::PostProfile* AuthoredProfile();
};

class BloomData final : public PostProcessData {
 public:
  using Effect = engine::Bloom;
  static constexpr const char* kTweenId = "Bloom";

  static void ForEachParameter(auto visit) {
    visit("threshold", &BloomData::threshold, &Effect::threshold);
    visit("intensity", &BloomData::intensity, &Effect::intensity);
    visit("scatter", &BloomData::scatter, &Effect::scatter);
    visit("dirtIntensity", &BloomData::dirtIntensity, &Effect::dirtIntensity);
    visit("tint", &BloomData::tint, &Effect::tint);
  }
  static void Describe(engine::Type<BloomData>& type);

  BloomData() { BloomData::GetCameraSettings(); }
  void GetCameraSettings() override;

  float threshold = 0;
  float intensity = 0;
  float scatter = 0;  ///< 0..1.
  float dirtIntensity = 0;
  Color tint = engine::kWhite;
};

class ChromaticAberrationData final : public PostProcessData {
 public:
  using Effect = engine::ChromaticAberration;
  static constexpr const char* kTweenId = "ChromaticAberration";

  static void ForEachParameter(auto visit) {
    visit("intensity", &ChromaticAberrationData::intensity, &Effect::intensity);
  }
  static void Describe(engine::Type<ChromaticAberrationData>& type);

  ChromaticAberrationData() { ChromaticAberrationData::GetCameraSettings(); }
  void GetCameraSettings() override;

  float intensity = 0;  ///< 0..1.
};

class ColorAdjustmentsData final : public PostProcessData {
 public:
  using Effect = engine::ColorAdjustments;
  static constexpr const char* kTweenId = "ColorAdjustments";

  static void ForEachParameter(auto visit) {
    visit("postExposure", &ColorAdjustmentsData::postExposure, &Effect::postExposure);
    visit("contrast", &ColorAdjustmentsData::contrast, &Effect::contrast);
    visit("colorFilter", &ColorAdjustmentsData::colorFilter, &Effect::colorFilter);
    visit("hueShift", &ColorAdjustmentsData::hueShift, &Effect::hueShift);
    visit("saturation", &ColorAdjustmentsData::saturation, &Effect::saturation);
  }
  static void Describe(engine::Type<ColorAdjustmentsData>& type);

  ColorAdjustmentsData() { ColorAdjustmentsData::GetCameraSettings(); }
  void GetCameraSettings() override;

  float postExposure = 0;
  float contrast = 0;  ///< -100..100.
  Color colorFilter = engine::kClear;
  float hueShift = 0;    ///< -180..180.
  float saturation = 0;  ///< -100..100.
};

class VignetteData final : public PostProcessData {
 public:
  using Effect = engine::Vignette;
  static constexpr const char* kTweenId = "Vignette";

  static void ForEachParameter(auto visit) {
    visit("color", &VignetteData::color, &Effect::color);
    visit("center", &VignetteData::center, &Effect::center);
    visit("intensity", &VignetteData::intensity, &Effect::intensity);
    visit("smoothness", &VignetteData::smoothness, &Effect::smoothness);
  }
  static void Describe(engine::Type<VignetteData>& type);

  VignetteData() { VignetteData::GetCameraSettings(); }
  void GetCameraSettings() override;

  Color color = engine::kClear;
  Vector2 center{0};
  float intensity = 0;   ///< 0..1.
  float smoothness = 0;  ///< 0.01..1.
};

}  // namespace vaultrix

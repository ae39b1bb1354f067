#pragma once

#include <array>

#include "presentation/feedback/effects/post_process_data.h"

namespace engine {
class Camera;
}

namespace vaultrix {

/// Plays post-processing pulses on the working profile of the main camera's volume. A pulse cuts
/// short the running one of its kind. With no camera, volume or effect, nothing happens.
class PostProcessManager final : public FeedbackManager {
 public:
  /// The main camera, from which new entries copy their values.
  static inline Ref<engine::Camera> Camera;

  void Execute(FeedbackData& data) override;
  void ExecuteBloom(BloomData& data);
  void ExecuteChromaticAberration(ChromaticAberrationData& data);
  void ExecuteColorAdjustments(ColorAdjustmentsData& data);
  void ExecuteVignette(VignetteData& data);

  /// Puts the effect of that entry's kind back as it was authored, at once.
  void ResetCameraSettings(PostProcessData& postProcessData);

 private:
  void OnCreate() override;

  std::array<PostProcessData*, 4> snapshot() {
    return {&_initialBloom, &_initialChromaticAberration, &_initialColorAdjustments,
            &_initialVignette};
  }
  template <class Data>
  void Play(Data& data, Ref<typename Data::Effect> effect, const Data& initial);

  Ref<engine::PostVolume> _postProcessVolume;
  Ref<engine::Bloom> _bloom;
  Ref<engine::ChromaticAberration> _chromaticAberration;
  Ref<engine::ColorAdjustments> _colorAdjustments;
  Ref<engine::Vignette> _vignette;

  // The authored values, to which pulses come back.
  BloomData _initialBloom;
  ChromaticAberrationData _initialChromaticAberration;
  ColorAdjustmentsData _initialColorAdjustments;
  VignetteData _initialVignette;
};

}  // namespace vaultrix

/*
 * Describes the fields of the screen effects, and gives a volume a profile of its own to render
 * and animate. A parameter that is read from content is switched on by its codec, while the others
 * go on giving their standard value. The volume's profile is made when it is first asked for.
 */
#include "engine/picture/post_effects.h"

#include "engine/content/assets.h"
#include "engine/engine.h"

namespace engine {

void Bloom::Describe(Type<Bloom>& type) {
  type.Field("threshold", &Bloom::threshold)
      .Field("intensity", &Bloom::intensity)
      .Field("scatter", &Bloom::scatter)
      .Field("dirtIntensity", &Bloom::dirtIntensity)
      .Field("tint", &Bloom::tint);
}

void ChromaticAberration::Describe(Type<ChromaticAberration>& type) {
  type.Field("intensity", &ChromaticAberration::intensity);
}

void ColorAdjustments::Describe(Type<ColorAdjustments>& type) {
  type.Field("postExposure", &ColorAdjustments::postExposure)
      .Field("contrast", &ColorAdjustments::contrast)
      .Field("colorFilter", &ColorAdjustments::colorFilter)
      .Field("hueShift", &ColorAdjustments::hueShift)
      .Field("saturation", &ColorAdjustments::saturation);
}

void Vignette::Describe(Type<Vignette>& type) {
  type.Field("color", &Vignette::color)
      .Field("center", &Vignette::center)
      .Field("intensity", &Vignette::intensity)
      .Field("smoothness", &Vignette::smoothness);
}

void PostProfile::Describe(Type<PostProfile>& type) {
  type.Field("bloom", &PostProfile::bloom)
      .Field("chromaticAberration", &PostProfile::chromaticAberration)
      .Field("colorAdjustments", &PostProfile::colorAdjustments)
      .Field("vignette", &PostProfile::vignette);
}

void PostVolume::Describe(Type<PostVolume>& type) {
  type.Field("authoredProfile", &PostVolume::authoredProfile);
}

PostProfile& PostVolume::workingProfile() {
  if (!workingProfile_) {
    workingProfile_ = engine().assets().Make<PostProfile>();
    // Without an authored profile, the new one stays as it was made. The copy is taken just once,
    // so setting another authored profile later doesn't change it.
    if (authoredProfile) {
      TypeOf<PostProfile>().Copy(authoredProfile.get(), workingProfile_.get(), Copying());
    }
  }
  return *workingProfile_;
}

}  // namespace engine

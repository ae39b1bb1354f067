/*
 * Plays each post-processing entry as a start phase on the working profile and, if it has an end,
 * a delayed phase back to the authored values. At creation the manager finds the camera's effects
 * and fills one snapshot entry per kind. Requests are sorted by their dynamic type into a shared
 * template, and a reset plays the matching snapshot as if it were a request.
 */
#include "presentation/feedback/effects/post_process_manager.h"

#include "engine/picture/camera.h"
#include "engine/picture/picture.h"
#include "engine/tween/tweens.h"

namespace vaultrix {
namespace {

// Plain numbers take this exact comparison, since a non-template overload wins a tie. Colours and
// vectors take the tolerant one below.
bool Same(float a, float b) { return a == b; }
bool Same(const auto& a, const auto& b) { return engine::NearlyEqual(a, b); }

/// Brings every parameter of `effect` to its value in `goal`.
template <class Data>
void RunPhase(engine::Tweens& tweens, typename Data::Effect& effect, const Data& goal,
              PulseData::Phase phase, bool unscaled) {
  Data::ForEachParameter([&](const char*, auto field, auto parameter) {
    auto& value = (effect.*parameter).value;
    if (phase.instant) {
      // A parameter already at its goal gets no tween, so a phase may start fewer tweens than the
      // effect has parameters.
      value = goal.*field;
    } else if (!Same(value, goal.*field)) {
      tweens.Variable(effect, value, goal.*field, phase.duration)
          .Ease(phase.ease)
          .Id(Data::kTweenId)
          .Unscaled(unscaled);
    }
  });
}

}  // namespace

void PostProcessManager::OnCreate() {
  Camera = engine().picture().mainCamera();
  if (!Camera) return;
  _postProcessVolume = Camera->object().Find<engine::PostVolume>();
  if (_postProcessVolume) {
    engine::PostProfile& profile = _postProcessVolume->workingProfile();
    _bloom = profile.Find<engine::Bloom>();
    _chromaticAberration = profile.Find<engine::ChromaticAberration>();
    _colorAdjustments = profile.Find<engine::ColorAdjustments>();
    _vignette = profile.Find<engine::Vignette>();
  }
  // The snapshots were constructed before this call set `Camera`, so they are filled again here.
  // The flags make them jump to the authored values. Their end comes after 0 seconds and writes
  // the same values.
  for (PostProcessData* initial : snapshot()) {
    initial->GetCameraSettings();
    initial->instantStart = initial->hasEnd = initial->instantEnd = true;
  }
}

template <class Data>
void PostProcessManager::Play(Data& data, Ref<typename Data::Effect> effect, const Data& initial) {
  if (!effect) return;
  engine::Tweens& tweens = engine().tweens();
  // The start phase sets out from whatever this leaves, but the end phase goes to the snapshot, so
  // interrupted pulses don't shift the values that later ones return to.
  tweens.Complete(Data::kTweenId);
  Data::ForEachParameter([&](const char*, auto field, auto parameter) {
    (*effect.*parameter).overridden = true;
    // This overwrites the entry's own fields, and they stay that way after the play.
    if (data.resetSettings) data.*field = initial.*field;
  });

  const bool unscaled = data.timeScaleIndependent;
  RunPhase(tweens, *effect, data, data.startPhase(), unscaled);
  if (!data.hasEnd || data.resetSettings) return;
  // `initial` is captured by reference because it is a member of this manager. The phase is copied
  // from the entry. With a start of 0.5 and a hold of 0.5 the callback is due after 1 second.
  const auto end = [&tweens, effect, &initial, phase = data.endPhase(), unscaled] {
    RunPhase(tweens, *effect, initial, phase, unscaled);
  };
  tweens.After(*this, data.endDelay(), end).OwnedBy(*effect).Id(Data::kTweenId).Unscaled(unscaled);
}

void PostProcessManager::Execute(FeedbackData& data) {
  if (!Camera) Camera = engine().picture().mainCamera();
  if (!Camera || !_postProcessVolume) return;
  if (auto* bloom = dynamic_cast<BloomData*>(&data)) {
    ExecuteBloom(*bloom);
  } else if (auto* aberration = dynamic_cast<ChromaticAberrationData*>(&data)) {
    ExecuteChromaticAberration(*aberration);
  } else if (auto* adjustments = dynamic_cast<ColorAdjustmentsData*>(&data)) {
    ExecuteColorAdjustments(*adjustments);
  } else {
    // The cast is to a reference, so an entry of some other kind throws `std::bad_cast`.
    ExecuteVignette(dynamic_cast<VignetteData&>(data));
  }
}

void PostProcessManager::ExecuteBloom(BloomData& data) { Play(data, _bloom, _initialBloom); }

void PostProcessManager::ExecuteChromaticAberration(ChromaticAberrationData& data) {
  Play(data, _chromaticAberration, _initialChromaticAberration);
}

void PostProcessManager::ExecuteColorAdjustments(ColorAdjustmentsData& data) {
  Play(data, _colorAdjustments, _initialColorAdjustments);
}

void PostProcessManager::ExecuteVignette(VignetteData& data) {
  Play(data, _vignette, _initialVignette);
}

void PostProcessManager::ResetCameraSettings(PostProcessData& postProcessData) {
  for (PostProcessData* initial : snapshot()) {
    // `typeid` on a reference gives the dynamic type. The entry passed in only selects the kind,
    // and its own values aren't used.
    if (typeid(*initial) == typeid(postProcessData)) Execute(*initial);
  }
}

}  // namespace vaultrix

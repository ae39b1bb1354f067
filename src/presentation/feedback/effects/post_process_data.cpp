/*
 * Describes the post-processing entries to the content reader, fills them with authored values and
 * passes them to the manager that plays them. Each kind's parameter list drives both the
 * description and the copying, so the two can't drift apart. The copying relies on the camera that
 * the manager publishes in a static field.
 */
#include "presentation/feedback/effects/post_process_data.h"

#include "engine/picture/camera.h"
#include "presentation/feedback/effects/post_process_manager.h"

namespace vaultrix {
namespace {

template <class Data>
void DescribeParameters(engine::Type<Data>& type) {
  type.template Base<PostProcessData>();
  Data::ForEachParameter([&](const char* name, auto field, auto) { type.Field(name, field); });
}

// Without a camera, volume, profile or effect the fields keep what they had, which during
// construction is their initialisers.
template <class Data>
void CopyAuthoredValues(Data& data) {
  const auto* effect = PostProcessData::GetPostProcessComponent<typename Data::Effect>();
  if (effect == nullptr) return;
  Data::ForEachParameter(
      [&](const char*, auto field, auto parameter) { data.*field = (effect->*parameter).value; });
}

}  // namespace

void PostProcessData::Describe(engine::Type<PostProcessData>& type) {
  type.Base<PulseData>()
      .Field("resetSettings", &PostProcessData::resetSettings)
      .Field("timeScaleIndependent", &PostProcessData::timeScaleIndependent);
}

void PostProcessData::Execute(GameData& gameData) {
  PostProcessManager* manager = nullptr;
  // With no manager to be had, the request is dropped silently.
  if (gameData.TryGetManager(manager)) manager->Execute(*this);
}

void PostProcessData::ResetCameraSettings(engine::Engine& engine) {
  if (auto* manager = engine.scenes().FindFirst<PostProcessManager>()) {
    manager->ResetCameraSettings(*this);
  }
}

// Entries call this from their constructors, where no engine is at hand, hence the static camera.
// It reads the authored profile and not the working one, which pulses change.
engine::PostProfile* PostProcessData::AuthoredProfile() {
  const Ref<engine::Camera> camera = PostProcessManager::Camera;
  const auto* volume = camera ? camera->object().Find<engine::PostVolume>() : nullptr;
  return volume != nullptr ? volume->authoredProfile.get() : nullptr;
}

void BloomData::Describe(engine::Type<BloomData>& type) { DescribeParameters(type); }
void BloomData::GetCameraSettings() { CopyAuthoredValues(*this); }

void ChromaticAberrationData::Describe(engine::Type<ChromaticAberrationData>& type) {
  DescribeParameters(type);
}
void ChromaticAberrationData::GetCameraSettings() { CopyAuthoredValues(*this); }

void ColorAdjustmentsData::Describe(engine::Type<ColorAdjustmentsData>& type) {
  DescribeParameters(type);
}
void ColorAdjustmentsData::GetCameraSettings() { CopyAuthoredValues(*this); }

void VignetteData::Describe(engine::Type<VignetteData>& type) { DescribeParameters(type); }
void VignetteData::GetCameraSettings() { CopyAuthoredValues(*this); }

}  // namespace vaultrix

#pragma once

#include "engine/tween/easing.h"
#include "presentation/feedback/feedback_data.h"

namespace vaultrix {

/// The timing of an effect that goes to its values, may hold them, and comes back. The defaults
/// make a flash that fades. Lengths are seconds.
class PulseData : public FeedbackData {
 public:
  static void Describe(engine::Type<PulseData>& type) {
    type.Field("instantStart", &PulseData::instantStart)
        .Field("startDuration", &PulseData::startDuration)
        .Field("startEase", &PulseData::startEase)
        .Field("hasEnd", &PulseData::hasEnd)
        .Field("instantEnd", &PulseData::instantEnd)
        .Field("endDuration", &PulseData::endDuration)
        .Field("endEase", &PulseData::endEase)
        .Field("hasDuration", &PulseData::hasDuration)
        .Field("duration", &PulseData::duration);
  }

  /// The way there, or the way back.
  struct Phase {
    bool instant;
    float duration;
    engine::Easing ease;
  };

  Phase startPhase() const { return {instantStart, startDuration, startEase}; }
  Phase endPhase() const { return {instantEnd, endDuration, endEase}; }
  /// From the request to the end phase.
  float endDelay() const {
    return (instantStart ? 0 : startDuration) + (hasDuration ? duration : 0);
  }

  bool instantStart = true;
  float startDuration = 0.5f;
  engine::Easing startEase = engine::Easing::OutQuad;
  bool hasEnd = true;  ///< Off: the values stay.
  bool instantEnd = false;
  float endDuration = 0.5f;
  engine::Easing endEase = engine::Easing::OutQuad;
  bool hasDuration = false;  ///< It holds for `duration` between start and end.
  float duration = 0.5f;
};

}  // namespace vaultrix

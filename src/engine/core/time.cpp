#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/math.h"

namespace engine {
namespace {

/// Written so that a value that is no number becomes `min`.
float ClampSetting(float value, float min, float max) {
  return value > min ? std::min(value, max) : min;
}

}  // namespace

void Time::setTimeScale(float scale) { timeScale_ = ClampSetting(scale, 0, 100); }

void Time::setFixedStep(float seconds) { fixedStep_ = ClampSetting(seconds, 1e-4f, 1); }

float Time::stepFraction() const { return Clamp01(static_cast<float>(unstepped_) / fixedStep_); }

void Time::BeginFrame() {
  const double now = real();
  const double passed = now - unscaled_;
  const double scaledPassed = std::min(passed * timeScale_, double{kLongestFrame});
  ++frame_;
  unscaled_ = now;
  unscaledDelta_ = static_cast<float>(passed);
  scaled_ += scaledPassed;
  unstepped_ += scaledPassed;
  delta_ = static_cast<float>(scaledPassed);
}

bool Time::TakeStep() {
  if (unstepped_ < fixedStep_) return false;
  unstepped_ -= fixedStep_;
  return true;
}

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/clock.h"

namespace engine {

/// The game's time, in seconds. Scaled time follows the time scale; unscaled time does not. Both
/// stand still within a frame.
class Time {
 public:
  /// The most scaled time that one frame passes, so that a stall can't pile up physics steps.
  static constexpr float kLongestFrame = 0.1f;

  explicit Time(const Clock& clock) : clock_(clock), start_(clock.seconds()) {}

  float delta() const { return delta_; }                  ///< Scaled length of this frame.
  float unscaledDelta() const { return unscaledDelta_; }  ///< Not capped.
  double scaled() const { return scaled_; }               ///< Since the start.
  double unscaled() const { return unscaled_; }           ///< Since the start.
  /// Since the start, read from the clock at this very moment.
  double real() const { return clock_.seconds() - start_; }
  /// The number of the current frame; 0 before the first.
  std::int64_t frame() const { return frame_; }

  DateTime localNow() const { return clock_.localNow(); }
  std::chrono::minutes utcOffset() const { return clock_.utcOffset(); }

  /// Takes effect at the next frame. Clamped to 0..100.
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale);

  /// Scaled length of a physics step. Clamped to 0.0001..1.
  float fixedStep() const { return fixedStep_; }
  void setFixedStep(float seconds);
  /// How far the frame is past the last physics step, 0..1, for showing bodies between steps.
  float stepFraction() const;

  /// Frames a second that the host paces to; 0 or less for the display's own rate.
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int rate) { targetFrameRate_ = rate; }

 private:
  friend class Engine;

  void BeginFrame();
  /// Uses up one physics step if one is due.
  bool TakeStep();

  const Clock& clock_;
  double start_;
  double scaled_ = 0;
  double unscaled_ = 0;
  double unstepped_ = 0;  ///< Scaled time that physics has yet to cover.
  std::int64_t frame_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float timeScale_ = 1;
  float fixedStep_ = 0.02f;
  int targetFrameRate_ = 0;
};

}  // namespace engine

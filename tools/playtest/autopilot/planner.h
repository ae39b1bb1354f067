#pragma once

#include <optional>
#include <vector>

#include "playtest/autopilot/runner_model.h"

namespace playtest {

struct Plan {
  std::optional<float> touchTime;  ///< Scaled seconds from now; none when it is best to wait.
  std::vector<RunnerState> path;   ///< Where the runner will go until then, at even intervals.
};

/// The least unscaled time between two touches that keeps them from being taken for mashing.
inline constexpr float kTouchGap = 0.22f;

/// Finds when to touch next, for the best run from `start` up to the depth `goal`: alive above all,
/// then rich in trampolines and diamonds, then quick. It expects each touch to be a little early or
/// late, so it aims for the middle of the time in which a touch works. `sinceTouch` and `touchGap`
/// are in scaled seconds.
Plan MakePlan(const RunnerModel& model, const Stretch& stretch, const RunnerState& start,
              float goal, float sinceTouch, float touchGap);

}  // namespace playtest

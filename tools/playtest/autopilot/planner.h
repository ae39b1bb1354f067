#pragma once

#include <optional>
#include <vector>

#include "playtest/autopilot/runner_model.h"

namespace playtest {

struct Plan {
  std::optional<float> touchTime;  ///< Scaled seconds from now; none when it is best to wait.
  std::vector<RunnerState> path;   ///< Where the runner will go until then, at even intervals.
};

/// When touches can be made, in scaled seconds from now.
struct Hand {
  float readyAt = 0;
  float restedAt = 0;  ///< A touch before this counts as mashing, and is a last resort.
  float gap = 0;       ///< From one touch until it is rested again.
};

/// Finds when to touch next, for the best run from `start` up to the depth `goal`: alive above all,
/// then rich in trampolines and diamonds, then quick. It expects each touch to be a little early or
/// late, so it aims for the middle of the time in which a touch works.
Plan MakePlan(const RunnerModel& model, const RunnerState& start, float goal, const Hand& hand);

}  // namespace playtest

// A touch leaves the runner with no forward speed, so the place where it is made says nearly all
// about what can follow. The search rates each such place once, on a coarse grid: it lets the
// runner coast from there, and tries the next touch at every moment along the way.

#include "playtest/autopilot/planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace playtest {
namespace {

// What things are worth, in trampolines.
constexpr float kDiamondWorth = 0.2f;
constexpr float kPerfectWorth = 1.5f;
constexpr float kSecondCost = 0.8f;
constexpr float kHitCost = 4;
constexpr float kDeathCost = 150;
constexpr float kShortfallCost = 1.5f;  ///< For each unit that a run ends before the goal.
constexpr float kStuckCost = 15;        ///< On the stairs, standing still doesn't end the level.
constexpr float kFumbleCost = 3;        ///< A touch that misses its moment in ways not searched.

constexpr int kStepsPerMoment = 2;
/// How likely a touch is to fall on each moment around the intended one.
constexpr std::array kSpread{0.01f, 0.11f, 0.24f, 0.28f, 0.24f, 0.11f, 0.01f};
constexpr int kSpreadReach = kSpread.size() / 2;

constexpr float kLongestRun = 7;  ///< Seconds.
/// Trouble this many moments after a landing is reason to try touches in the air before it.
constexpr int kLandingRoom = 7;
/// A risk above this is reason for a second search, which tries every touch in the air.
constexpr float kAlarmingRisk = 30;
constexpr size_t kMostPlaces = 12000;

// The grid.
constexpr float kDepthCell = 0.35f;
constexpr float kHeightCell = 0.4f;
constexpr float kSpeedCell = 2;
constexpr float kTimeCell = 0.12f;
constexpr float kSurgeCell = 0.5f;
constexpr int kPlenty = 7;  ///< More trampolines than a search can spend.

struct Rating {
  float score() const { return gain - risk; }
  Rating operator+(Rating other) const { return {gain + other.gain, risk + other.risk}; }
  Rating operator*(float weight) const { return {gain * weight, risk * weight}; }

  float gain = 0;
  float risk = 0;
};

/// What happened between two states of a run.
Rating Rate(const RunnerState& from, const RunnerState& to) {
  return {static_cast<float>(to.trampolines - from.trampolines) +
              kDiamondWorth * static_cast<float>(to.diamonds - from.diamonds) +
              kPerfectWorth * static_cast<float>(to.perfects - from.perfects) -
              kSecondCost * (to.time - from.time),
          kHitCost * static_cast<float>(to.hits - from.hits)};
}

struct Choice {
  Rating rating;
  std::optional<int> moment;
};

/// The untouched run from one place, and what is known about touching at each of its moments.
struct Coast {
  int size() const { return static_cast<int>(path.size()); }
  const RunnerState& at(int moment) const { return path[static_cast<size_t>(moment)]; }

  std::vector<RunnerState> path;
  std::vector<bool> tried;  ///< The moments at which a touch is considered.
  std::vector<std::optional<Rating>> touches;
  Rating untouched;
  bool failed = false;  ///< Left alone, it dies or gets stuck.
};

class Search {
 public:
  Search(const RunnerModel& model, bool timeMatters, float goal, float touchGap, bool thorough)
      : model_(model),
        timeMatters_(timeMatters),
        goal_(goal),
        touchGap_(touchGap),
        thorough_(thorough) {}

  /// The best next touch from `start`, no sooner than the time `earliest`.
  Choice Choose(const RunnerState& start, float earliest);
  /// The untouched run of the outermost `Choose`.
  const std::vector<RunnerState>& path() const { return coasts_.front().path; }

 private:
  void RunUntouched(const RunnerState& start, Coast& coast) const;
  Rating RateEnd(const RunnerState& end) const;
  void MarkMoments(Coast& coast, float earliest) const;
  /// Of aiming a touch at `moment`, and of a touch that falls exactly on it.
  Rating RateAim(Coast& coast, int moment);
  Rating RateTouch(Coast& coast, int moment);
  Rating RatePlace(const RunnerState& state);
  std::uint64_t CellOf(const RunnerState& state) const;

  const RunnerModel& model_;
  bool timeMatters_;
  float goal_;
  float touchGap_;
  bool thorough_;
  std::unordered_map<std::uint64_t, Rating> places_;
  std::deque<Coast> coasts_;  ///< One for each depth of the search, kept for their memory.
  size_t depth_ = 0;
};

Choice Search::Choose(const RunnerState& start, float earliest) {
  if (coasts_.size() == depth_) coasts_.emplace_back();
  Coast& coast = coasts_[depth_++];
  RunUntouched(start, coast);
  MarkMoments(coast, earliest);
  Choice best{coast.untouched, std::nullopt};
  for (int moment = 0; moment < coast.size(); ++moment) {
    if (!coast.tried[static_cast<size_t>(moment)]) continue;
    const Rating rating = RateAim(coast, moment);
    if (rating.score() > best.rating.score()) best = {rating, moment};
  }
  --depth_;
  return best;
}

void Search::RunUntouched(const RunnerState& start, Coast& coast) const {
  const auto over = [&](const RunnerState& state) {
    return state.ending != Ending::None || state.z >= goal_ || state.time > kLongestRun;
  };
  coast.path.clear();
  RunnerState state = start;
  while (!over(state)) {
    coast.path.push_back(state);
    for (int i = 0; i < kStepsPerMoment && !over(state); ++i) model_.Step(state);
  }
  coast.untouched = Rate(start, state) + RateEnd(state);
  coast.touches.assign(coast.path.size(), std::nullopt);
  coast.failed = state.ending == Ending::Died || state.ending == Ending::Stuck;
}

Rating Search::RateEnd(const RunnerState& end) const {
  if (end.ending == Ending::Finished) return {};
  float risk = kShortfallCost * std::max(0.0f, goal_ - end.z);
  if (end.ending != Ending::None && !end.won) risk += kDeathCost;
  if (end.ending == Ending::Stuck && end.trampolines > 0) risk += kStuckCost;
  return {0, risk};
}

// Every moment on the ground is worth trying. A touch in the air costs a trampoline, and is only
// tried when the flight, left alone, ends badly.
void Search::MarkMoments(Coast& coast, float earliest) const {
  coast.tried.assign(coast.path.size(), false);
  int calm = coast.failed ? 0 : kLandingRoom;  // Moments on the ground before the next trouble.
  for (int moment = coast.size() - 1; moment >= 0; --moment) {
    const RunnerState& state = coast.at(moment);
    const RunnerState& next = coast.at(std::min(moment + 1, coast.size() - 1));
    if (next.hits > state.hits || next.stillFor > 0) calm = 0;
    if (state.grounded) ++calm;
    const bool inAir = (thorough_ || calm < kLandingRoom) && (state.trampolines || state.airJump);
    coast.tried[static_cast<size_t>(moment)] =
        state.canJump && state.time >= earliest && (state.grounded || inAir);
  }
}

Rating Search::RateAim(Coast& coast, int moment) {
  const Rating fumbled = RateTouch(coast, moment) + Rating{0, kFumbleCost};
  Rating sum;
  for (int off = -kSpreadReach; off <= kSpreadReach; ++off) {
    const int actual = std::max(0, moment + off);
    Rating rating = coast.untouched;
    if (actual < coast.size()) {
      if (coast.tried[static_cast<size_t>(actual)]) {
        rating = RateTouch(coast, actual);
      } else if (off < 0 || rating.score() > fumbled.score()) {
        rating = fumbled;
      }
    }
    sum = sum + rating * kSpread[static_cast<size_t>(off + kSpreadReach)];
  }
  return sum;
}

Rating Search::RateTouch(Coast& coast, int moment) {
  std::optional<Rating>& known = coast.touches[static_cast<size_t>(moment)];
  if (!known) {
    RunnerState state = coast.at(moment);
    model_.Touch(state);
    known = Rate(coast.at(0), state) + RatePlace(state);
  }
  return *known;
}

Rating Search::RatePlace(const RunnerState& state) {
  // Until it is rated it counts as a dead end, which it is to a run that comes back to it.
  RunnerState stuck = state;
  stuck.ending = Ending::Stuck;
  const auto [place, isNew] = places_.try_emplace(CellOf(state), RateEnd(stuck));
  Rating& rating = place->second;
  if (!isNew) return rating;
  const float earliest = places_.size() < kMostPlaces ? state.time + touchGap_ : kLongestRun;
  return rating = Choose(state, earliest).rating;
}

std::uint64_t Search::CellOf(const RunnerState& state) const {
  std::uint64_t cell = 0;
  const auto add = [&](int bits, float value) {
    const auto index = static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(value)));
    cell = cell << bits | (index & ((std::uint64_t{1} << bits) - 1));
  };
  add(12, state.z / kDepthCell);
  add(10, state.y / kHeightCell + 0.25f);
  add(6, state.speedY / kSpeedCell + 0.5f);
  add(8, timeMatters_ ? state.time / kTimeCell : 0);
  add(4, std::ceil(std::max(0.0f, state.boostLeft) / kSurgeCell));
  add(4, std::ceil(std::max(0.0f, state.feverLeft) / kSurgeCell));
  add(4, static_cast<float>(std::min(state.trampolines, kPlenty)));
  return cell << 1 | (state.airJump && state.trampolines < kPlenty ? 1 : 0);
}

}  // namespace

Plan MakePlan(const RunnerModel& model, const Stretch& stretch, const RunnerState& start,
              float goal, float sinceTouch, float touchGap) {
  Search quick(model, stretch.moves, goal, touchGap, false);
  Choice choice = quick.Choose(start, touchGap - sinceTouch);
  if (choice.rating.risk > kAlarmingRisk && !start.won) {
    Search thorough(model, stretch.moves, goal, touchGap, true);
    const Choice other = thorough.Choose(start, touchGap - sinceTouch);
    if (other.rating.score() > choice.rating.score()) choice = other;
  }
  Plan plan{.path = quick.path()};
  if (choice.moment) plan.touchTime = plan.path[static_cast<size_t>(*choice.moment)].time;
  return plan;
}

}  // namespace playtest

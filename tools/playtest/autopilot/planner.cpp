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
constexpr float kMashingCost = 8;       ///< Touches are swallowed for a while afterwards.

constexpr int kStepsPerMoment = 2;
/// How likely a touch is to fall that many moments before or after the intended one. The far ones
/// hardly happen; they are there to prefer the middle of a wide window to its edge.
constexpr std::array kSpread{0.26f, 0.23f, 0.115f, 0.018f, 0.005f, 0.0015f, 0.0005f};
/// Only the next touch is aimed that carefully.
constexpr int kNearSpread = 3;

constexpr float kLongestRun = 7;  ///< Seconds.
/// Trouble this many moments after a landing is reason to try touches in the air before it.
constexpr int kLandingRoom = 7;
/// How many moments before trouble a jump off the ground is tried.
constexpr int kRunUp = 36;
/// A risk above this is reason for a second, thorough search.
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

bool CanJump(const RunnerState& state) {
  return state.canJump && (state.grounded || state.trampolines > 0 || state.airJump);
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
  /// A `thorough` search tries a touch at every moment, with or without a reason.
  Search(const RunnerModel& model, float goal, float touchGap, bool thorough)
      : model_(model),
        goal_(goal),
        touchGap_(touchGap),
        gapMoments_(static_cast<int>(std::ceil(touchGap / (model.step() * kStepsPerMoment)))),
        thorough_(thorough) {}

  /// The best next touch from `start`, no sooner than the time `earliest`.
  Choice Choose(const RunnerState& start, float earliest);
  /// The untouched run of the outermost `Choose`.
  const std::vector<RunnerState>& path() const { return coasts_.front().path; }

 private:
  void RunUntouched(const RunnerState& start, Coast& coast) const;
  Rating RateEnd(const RunnerState& end) const;
  void MarkMoments(Coast& coast, float earliest) const;
  // Of aiming a touch at a moment, of its falling on another, and of a touch exactly then.
  Rating RateAim(Coast& coast, int moment);
  Rating RateSlip(Coast& coast, int aimed, int actual);
  Rating RateTouch(Coast& coast, int moment);
  Rating RatePlace(const RunnerState& state);
  std::uint64_t CellOf(const RunnerState& state) const;

  const RunnerModel& model_;
  float goal_;
  float touchGap_;
  int gapMoments_;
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

// The next touch may come at any moment on the ground, for whatever can be picked up by it. Later
// ones need a reason: a target, or trouble ahead. So does any touch in the air, as it costs a
// trampoline: the flight, left alone, has to end badly.
void Search::MarkMoments(Coast& coast, float earliest) const {
  coast.tried.assign(coast.path.size(), false);
  int calm = coast.failed ? 0 : kRunUp;  // Moments on the ground before the next trouble.
  for (int moment = coast.size() - 1; moment >= 0; --moment) {
    const RunnerState& state = coast.at(moment);
    const RunnerState& next = coast.at(std::min(moment + 1, coast.size() - 1));
    if (next.hits > state.hits || next.stillFor > 0) calm = 0;
    if (state.grounded) ++calm;
    const bool worthIt =
        state.grounded ? depth_ == 1 || calm < kRunUp || state.onYellow : calm < kLandingRoom;
    coast.tried[static_cast<size_t>(moment)] =
        (worthIt || thorough_) && state.time >= earliest && CanJump(state);
  }
}

Rating Search::RateAim(Coast& coast, int moment) {
  Rating sum;
  float weight = 0;
  const int reach = depth_ == 1 ? static_cast<int>(kSpread.size()) - 1 : kNearSpread;
  for (int off = -reach; off <= reach; ++off) {
    const float chance = kSpread[static_cast<size_t>(std::abs(off))];
    sum = sum + RateSlip(coast, moment, std::max(0, moment + off)) * chance;
    weight += chance;
  }
  return sum * (1 / weight);
}

Rating Search::RateSlip(Coast& coast, int aimed, int actual) {
  if (actual >= coast.size()) return coast.untouched;
  if (coast.tried[static_cast<size_t>(actual)]) return RateTouch(coast, actual);
  const RunnerState& state = coast.at(actual);
  if (!CanJump(state)) {
    // The touch is lost, and the next can't follow at once.
    const int retry = actual + gapMoments_;
    const bool possible = retry < coast.size() && CanJump(coast.at(retry));
    return possible ? RateTouch(coast, retry) : coast.untouched;
  }
  // With something in reserve, a touch that is a little off is only a waste.
  if (state.trampolines > 1) return RateTouch(coast, aimed) + Rating{0, kFumbleCost};
  return RateTouch(coast, actual);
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
  add(8, model_.timeMatters() ? state.time / kTimeCell : 0);
  add(4, std::ceil(std::max(0.0f, state.boostLeft) / kSurgeCell));
  add(4, std::ceil(std::max(0.0f, state.feverLeft) / kSurgeCell));
  add(4, static_cast<float>(std::min(state.trampolines, kPlenty)));
  return cell << 1 | (state.airJump && state.trampolines < kPlenty ? 1 : 0);
}

}  // namespace

Plan MakePlan(const RunnerModel& model, const RunnerState& start, float goal, const Hand& hand) {
  Search quick(model, goal, hand.gap, false);
  Choice choice = quick.Choose(start, std::max(hand.readyAt, hand.restedAt));
  if (choice.rating.risk > kAlarmingRisk && !start.won) {
    Search thorough(model, goal, hand.gap, true);
    const Choice other = thorough.Choose(start, hand.readyAt);
    if (other.rating.score() > choice.rating.score() + kMashingCost) choice = other;
  }
  Plan plan{.path = quick.path()};
  if (choice.moment) plan.touchTime = plan.path[static_cast<size_t>(*choice.moment)].time;
  return plan;
}

}  // namespace playtest

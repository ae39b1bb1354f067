/*
 * Samples a moving piece at even intervals and predicts from those samples where it will be.
 * `Observe` turns uneven frames into even samples. `Study` looks for the lag at which they repeat
 * and fills `expected_`, which `At` and `range` read. `At` needs a `Study` first, as `expected_`
 * starts empty, and another after new samples, because it counts from the last one.
 */
#include "playtest/autopilot/track.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

constexpr double kInterval = 0.02;

// In samples.
constexpr size_t kMemory = 1000;
constexpr size_t kShortestRhythm = 15;
constexpr size_t kLeastOverlap = 15;  ///< Of a round with the one before, to call it a repeat.
constexpr size_t kProbes = 40;
constexpr size_t kDriftLength = 25;

// In units.
constexpr float kGoodMatch = 0.12f;
constexpr float kLeap = 1.5f;  ///< In one frame: its round starts over, with nothing in between.
constexpr float kLeastTravel = 0.3f;  ///< Two rests match, and say nothing of the rhythm.

}  // namespace

Track::Track(const Block& block, double time)
    : seen_{block}, lastSampleTime_(time), latest_(block), latestTime_(time) {}

void Track::Observe(const Block& block, double time) {
  const bool leapt = Difference(latest_, block) > kLeap;
  while (lastSampleTime_ + kInterval <= time) {
    lastSampleTime_ += kInterval;
    // How far the sample lies between the two frames: after one at 0 s, a frame at 0.05 s adds
    // samples at 0.02 and 0.04, with 0.4 and 0.8.
    const double t = (lastSampleTime_ - latestTime_) / (time - latestTime_);
    seen_.push_back(Between(leapt ? block : latest_, block, static_cast<float>(t)));
  }
  if (seen_.size() > 2 * kMemory) seen_.erase(seen_.begin(), seen_.end() - kMemory);
  latest_ = block;
  latestTime_ = time;
}

void Track::Study(bool dangerous) {
  size_t rhythm = 0;
  float best = kGoodMatch;
  for (size_t lag = kShortestRhythm; lag + kLeastOverlap < seen_.size(); ++lag) {
    const float mismatch = Mismatch(lag, best);
    // A tie keeps the shorter lag, so two rounds that match just as well as one don't pass for the
    // rhythm.
    if (mismatch >= best) continue;
    best = mismatch;
    rhythm = lag;
  }
  repeats_ = rhythm != 0;
  if (!repeats_) return dangerous ? ExpectEverywhere() : ExpectDrift();
  // The next sample should equal the one a whole rhythm before it, which is the first of these.
  expected_.assign(seen_.end() - static_cast<std::ptrdiff_t>(rhythm), seen_.end());
}

float Track::Mismatch(size_t lag, float limit) const {
  const size_t stride = (seen_.size() - lag) / kProbes + 1;
  float worst = 0;
  float travel = 0;
  for (size_t back = 0; back + lag < seen_.size() && worst < limit; back += stride) {
    const size_t i = seen_.size() - 1 - back;
    worst = std::max(worst, Difference(seen_[i], seen_[i - lag]));
    travel = std::max(travel, Difference(seen_[i], seen_.back()));
  }
  return travel < kLeastTravel ? limit : worst;
}

void Track::ExpectDrift() {
  // With a single sample both indices are 0, so the step is zero and the piece is expected to
  // stay.
  const Vector3 step = seen_.back().center - seen_[std::max<size_t>(seen_.size(), 2) - 2].center;
  expected_.assign(kDriftLength, seen_.back());
  for (size_t i = 0; i < kDriftLength; ++i) expected_[i].center += step * static_cast<float>(i + 1);
}

void Track::ExpectEverywhere() {
  ExpectDrift();
  // `range` measures `expected_`, so drift and past are held there together until the room is
  // known.
  expected_.insert(expected_.end(), seen_.begin(), seen_.end());
  const engine::Bounds room = range();
  expected_ = {Block{room.center, room.extents}};
}

const Block& Track::At(double time) const {
  // Entry 0 lies one interval after the last sample, and the half rounds to the nearest: 0.045 s
  // ahead gives 2.25 - 0.5, so entry 1, at 0.04 s.
  const auto ahead = static_cast<size_t>(std::max(0.0, (time - lastSampleTime_) / kInterval - 0.5));
  return expected_[repeats_ ? ahead % expected_.size() : std::min(ahead, expected_.size() - 1)];
}

engine::Bounds Track::range() const {
  Vector3 min = latest_.center;
  Vector3 max = latest_.center;
  for (const Block& block : expected_) {
    const Vector3 extents = block.extents();
    min = glm::min(min, block.center - extents);
    max = glm::max(max, block.center + extents);
  }
  return {(min + max) / 2.0f, (max - min) / 2.0f};
}

}  // namespace playtest

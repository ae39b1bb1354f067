#pragma once

#include <vector>

#include "engine/physics/bounds.h"
#include "playtest/autopilot/block.h"

namespace playtest {

/// What has been seen of a piece that moves. As a player does, it finds the rhythm by watching, and
/// expects it to go on. Times are the game's scaled time.
class Track {
 public:
  Track(const Block& block, double time);

  void Observe(const Block& block, double time);
  /// Works out what to expect, from everything observed so far. Until the rhythm shows, it expects
  /// a `dangerous` piece wherever it has been, and any other to go on as it is moving.
  void Study(bool dangerous);

  /// After `Study`: where it will be at `time`, and the room that it will move in.
  const Block& At(double time) const;
  engine::Bounds range() const;

 private:
  /// How badly the past repeats itself after `lag` samples. Gives up at `limit`.
  float Mismatch(size_t lag, float limit) const;
  void ExpectDrift();
  void ExpectEverywhere();

  std::vector<Block> seen_;  ///< At even intervals.
  double lastSampleTime_;
  Block latest_;
  double latestTime_;
  std::vector<Block> expected_;  ///< The samples that follow `seen_`.
  bool repeats_ = false;         ///< After them it starts over, rather than stopping.
};

}  // namespace playtest

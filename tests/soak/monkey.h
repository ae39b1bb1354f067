#pragma once

#include "engine/core/random.h"
#include "soak/soak_game.h"

namespace tests {

/// Plays without sense: several fingers, buttons hit twice and together, lost focus, stalls, and
/// days that pass. Now and then it lets the autopilot race, so as to get to what follows a win.
class Monkey {
 public:
  Monkey(SoakGame& game, int seed) : game_(game), random_(seed) {}

  /// Goes on for that many unscaled seconds, then lets go of the screen with the game in focus.
  void Play(double seconds);

 private:
  void Act();
  void Touch();
  bool OneIn(int count) { return random_.Below(0, count) == 0; }

  SoakGame& game_;
  engine::Random random_;
};

}  // namespace tests

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tests {

/// The scene names of the shipped level list, in its order.
struct ShippedLevels {
  static ShippedLevels Read();
  std::vector<std::string> all() const;

  std::vector<std::string> onboarding;
  std::vector<std::string> looping;
};

/// What differs between the phones on which a level is played.
struct Phone {
  float speed = 8.5f;  ///< The remote setting.
  int speedUpgrade = 0;
  int framesPerSecond = 60;
};

enum class Hand {
  Exact,
  Human,   ///< Each touch is up to 60 ms off.
  Sloppy,  ///< Each touch is up to 250 ms off.
  Idle,    ///< Answers the tutorials' pauses, and touches nothing else.
};

enum class Opponent { Easiest, Hardest, None };

/// One go at a level, from a save with no trampoline upgrade.
struct Attempt {
  std::string level;
  Phone phone;
  Hand hand = Hand::Exact;
  /// A looping level is played as a race at the opponent's full pace, or with `None` as a bonus
  /// level. An onboarding level is played at its own number.
  Opponent opponent = Opponent::Easiest;
  int seed = 1;  ///< Attempts that differ in nothing else differ in luck.
};

struct Outcome {
  enum class End { Won, Fell, Crashed, Outrun, Unfinished };

  bool won() const { return end == End::Won; }
  bool lost() const { return end != End::Won && end != End::Unfinished; }

  End end = End::Unfinished;
  float endZ = 0;       ///< Where the player was then.
  float seconds = 0;    ///< Real seconds from the start to the player's end of the race.
  int trampolines = 0;  ///< Carried over the race line.
  int diamonds = 0;     ///< Picked up, before the multiplier.
  int multiplier = 1;

  bool raced = false;  ///< There was an opponent.
  /// How often one runner overtook the other, after the first had got clear.
  int leadChanges = 0;
  /// The player's win kills the opponent, so this can only be told of a lost race: it runs on, and
  /// is watched until it reaches the line, drowns or gets nowhere.
  bool opponentFinished = false;
  std::optional<float> opponentLostAt;  ///< The z at which it drowned or got stuck.

  std::vector<std::string> errors;  ///< Logged by the game, other than for want of a server.
};

/// Starts the game from a save that leads to the attempt's level, and plays it by touches alone.
Outcome Play(const Attempt& attempt);

}  // namespace tests

// Plays every level of the shipped list on every kind of phone, and prints how it went.
// VAULTRIX_LEVEL_TABLE=quick or =sample plays only a part of the table.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "game/levels/attempt.h"
#include "game/levels/tally.h"

namespace tests {
namespace {

constexpr int kTopMultiplier = 10;

/// How much of the table is played.
struct Extent {
  std::vector<Phone> phones;
  int humanRuns;  ///< On each phone.
  int sloppyRuns;
};

Extent ChosenExtent() {
  const char* setting = std::getenv("VAULTRIX_LEVEL_TABLE");
  const std::string_view name = setting == nullptr ? "" : setting;
  if (name == "sample") return {{{8.5f, 5, 30}}, 1, 0};
  if (name == "quick")
    return {{{7, 0, 30}, {7, 5, 60}, {8.5f, 0, 60}, {10, 0, 60}, {10, 5, 30}}, 2, 2};

  Extent whole{{}, 10, 2};
  for (const float speed : {7.0f, 8.5f, 10.0f}) {
    for (const int upgrade : {0, 5}) {
      for (const int rate : {30, 60, 144}) whole.phones.push_back({speed, upgrade, rate});
    }
  }
  return whole;
}

class Level : public testing::TestWithParam<std::string> {
 protected:
  Level() {
    const ShippedLevels levels = ShippedLevels::Read();
    loops_ = std::ranges::count(levels.looping, GetParam()) > 0;
    alone_ = GetParam() == levels.onboarding.front();
  }

  ~Level() override {
    std::cout << GetParam() << '\n'
              << exact_.Report("exact") << human_.Report("human") << sloppy_.Report("sloppy")
              << idle_.Report("idle");
  }

  Outcome Try(Tally& tally, const Phone& phone, Hand hand, Opponent opponent) {
    const Attempt attempt{GetParam(), phone, hand, opponent, ++seed_};
    Outcome outcome = Play(attempt);
    EXPECT_THAT(outcome.errors, testing::IsEmpty());
    EXPECT_EQ(outcome.raced, opponent != Opponent::None && !alone_);
    tally.Add(attempt, outcome);
    return outcome;
  }

  /// Whether `passes` holds in `tenths` of ten runs. So few runs can miss by bad luck, so when they
  /// do, they are made up to `kLongSeries` and judged with the rest.
  static bool HoldsIn(int tenths, int runs, const std::function<bool(int run)>& passes) {
    constexpr int kLongSeries = 30;
    const auto missesAllowed = [&](int count) { return count * (10 - tenths) / 10; };
    int misses = 0;
    for (int run = 0; run < kLongSeries && misses <= missesAllowed(kLongSeries); ++run) {
      if (run == runs && misses <= missesAllowed(runs)) break;
      if (!passes(run)) ++misses;
    }
    return misses <= missesAllowed(kLongSeries);
  }

  void ProveWinnable(const Phone& phone) {
    EXPECT_TRUE(Try(exact_, phone, Hand::Exact, Opponent::Easiest).won()) << NameOf(phone);
    if (!loops_) return;
    EXPECT_TRUE(Try(exact_, phone, Hand::Exact, Opponent::None).won())
        << "bonus, " << NameOf(phone);
  }

  void ProveFair(const Phone& phone) {
    const auto humanWins = [&](int run) {
      const bool bonus = loops_ && run % 5 == 1;
      return Try(human_, phone, Hand::Human, bonus ? Opponent::None : Opponent::Easiest).won();
    };
    EXPECT_TRUE(HoldsIn(9, extent_.humanRuns, humanWins)) << NameOf(phone);
  }

  /// An idle player's death leaves the opponent the longest way to go alone, and at its slowest.
  void ProveIdlerLoses(const Phone& phone) {
    const auto opponentFinishes = [&](int run) {
      const Opponent opponent = run % 2 == 0 ? Opponent::Easiest : Opponent::Hardest;
      const Outcome outcome = Try(idle_, phone, Hand::Idle, opponent);
      EXPECT_TRUE(outcome.lost()) << NameOf(phone);
      return alone_ || outcome.opponentFinished;
    };
    EXPECT_TRUE(HoldsIn(8, alone_ ? 1 : 2, opponentFinishes)) << NameOf(phone);
    if (!loops_) return;
    EXPECT_TRUE(Try(idle_, phone, Hand::Idle, Opponent::None).lost()) << "bonus, " << NameOf(phone);
  }

  /// The opponent can't match the player's speed in the levels that teach, and one phone is too few
  /// to speak of most races.
  bool judgesRivalry() const { return loops_ && extent_.phones.size() > 1; }

  const Extent extent_ = ChosenExtent();
  bool loops_;
  bool alone_;  ///< The first level has no opponent.
  int seed_ = 0;
  Tally exact_, human_, sloppy_, idle_;
};

TEST_P(Level, IsFairAndWorthRacing) {
  for (const Phone& phone : extent_.phones) {
    ProveWinnable(phone);
    ProveFair(phone);
    ProveIdlerLoses(phone);
  }
  if (!judgesRivalry()) return;
  EXPECT_GT(2 * human_.Count(&Outcome::leadChanges), human_.Count(&Outcome::raced))
      << "The lead should change hands in most races.";
  EXPECT_GT(exact_.Count([](const Outcome& run) { return run.multiplier == kTopMultiplier; }), 0)
      << "An excellent run should reach the top of the stairs.";
}

TEST_P(Level, IsLostByASloppyPlayerToTheHardestOpponent) {
  if (!judgesRivalry()) GTEST_SKIP();
  for (const Phone& phone : extent_.phones) {
    for (int run = 0; run < extent_.sloppyRuns; ++run) {
      Try(sloppy_, phone, Hand::Sloppy, Opponent::Hardest);
    }
  }
  EXPECT_GT(2 * sloppy_.Count(&Outcome::opponentFinished), sloppy_.size())
      << "At its hardest the opponent should beat a sloppy player in most races.";
  EXPECT_GT(sloppy_.Count([](const Outcome& run) { return run.end == Outcome::End::Outrun; }), 0)
      << "It should win some of them by being faster, not by the player's death.";
}

INSTANTIATE_TEST_SUITE_P(Shipped, Level, testing::ValuesIn(ShippedLevels::Read().all()),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace tests

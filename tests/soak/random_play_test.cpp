/*
 * Lets a Monkey loose on the game in two ways. The seeded test returns to the menu after each
 * minute of nonsense and expects a level to start as usual. The other records the state every two
 * seconds, once drawn and once not, and expects equal records for equal seeds.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/inspection.h"
#include "flow/runner.h"
#include "soak/monkey.h"

namespace tests {
namespace {

class SoakSeed : public testing::TestWithParam<int> {};

TEST_P(SoakSeed, RandomTouchesNeverLeadToADeadEnd) {
  const int seed = GetParam();
  constexpr std::array kFrameRates{60, 60, 30, 144, 11};
  SoakGame game;
  game.options.engine.seed = seed;
  // Seeds 1 to 5 run at 60, 30, 144, 11 and 60 frames per second.
  game.options.framesPerSecond = kFrameRates[seed % kFrameRates.size()];
  // Even seeds start further on, seed 4 at level 12; odd ones start without a level set.
  if (seed % 2 == 0) game.OpenSave().SetInt(kLevelKey, 3 * seed);

  Monkey monkey(game, seed);
  const int minutes = Length(2, 60);
  for (int minute = 0; minute < minutes; ++minute) {
    SCOPED_TRACE(fmt::format("in minute {}", minute));
    monkey.Play(60);
    game.GoToMenu();
    game.StartLevel();
    game->Wait(1);
    ASSERT_EQ(engine::CurrentView(game->engine()), "Game");
    // A bot level has the bot as a second runner.
    ASSERT_EQ(game->engine().scenes().FindAll<vaultrix::Runner>().size(),
              game.data().gameInstance.isBotLevel ? 2 : 1);
    ASSERT_THAT(game.TakeErrors(), testing::IsEmpty());
  }
  fmt::print("{} levels won and {} lost in {:.0f} minutes\n", game.data().winCount.value(),
             game.data().failCount.value(), game->clock().seconds() / 60);
}

// A test for each seed, so that they can run side by side.
INSTANTIATE_TEST_SUITE_P(Each, SoakSeed, testing::Range(1, Length(2, 20) + 1));

/// The state of the game at every few seconds of a run.
std::vector<engine::Json> Trace(int seed, bool draw) {
  SoakGame game;
  game.options.draw = draw;
  game.options.engine.seed = seed;
  game.options.engine.screenSize = {90, 160};
  game.options.framesPerSecond = Length(15, 60);
  game.OpenSave().SetInt(kLevelKey, 5 * seed);

  Monkey monkey(game, seed);
  std::vector<engine::Json> states;
  game.StartLevel();
  while (game->clock().seconds() < Length(20, 180)) {
    monkey.Play(2);
    states.push_back(game.Play(""));
    states.back().erase("frames");
    // The number is drawn from a copy, so that looking ahead doesn't advance the game's own
    // generator. It reveals a run that drew more or fewer numbers even if the rest of the state
    // agrees.
    states.back()["nextDraw"] = engine::Random(game->engine().random()).Below(0, 1'000'000);
  }
  return states;
}

TEST(Soak, TheSameSeedClockAndTouchesGiveTheSameRunDrawnOrNot) {
  for (int seed = 1; seed <= Length(1, 4); ++seed) {
    const std::vector<engine::Json> undrawn = Trace(seed, false);
    const std::vector<engine::Json> drawn = Trace(seed, true);
    for (size_t i = 0; i < undrawn.size(); ++i) {
      // With at(), a drawn run that has fewer states throws instead of reading past the end.
      ASSERT_EQ(undrawn[i], drawn.at(i)) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace tests

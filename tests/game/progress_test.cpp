// Plays the loop between levels by touch, over several runs of the game.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/services/settings_store.h"
#include "game/shipped_game.h"
#include "support/test_engine.h"

namespace vaultrix {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using Names = std::vector<std::string>;

class Progress : public testing::Test {
 protected:
  Progress() { game.options.engine.dataFolder = save.path(); }

  int balance() { return game->gameData().diamondsNumber.value(); }
  int rankedWins() { return game->engine().settings().GetInt("RankWinCount"); }
  /// The "texts" or "buttons" after `script`.
  Names After(std::string_view script, const char* list) {
    return game.Play(script).at(list).get<Names>();
  }

  /// From the menu to the moment after the result was dismissed.
  void PlayLevel() {
    const auto result = game.Play("press Play\nautopilot on\nuntil onLevelEnd\nautopilot off");
    game->Press(result.at("view") == "Win" ? "Next" : "Retry");
  }

  tests::TemporaryFolder save;
  tests::ShippedGame game;
};

TEST_F(Progress, EachUpgradeIsBoughtAndStillInForceAfterARestart) {
  game->gameData().diamondsNumber.setValue(49);
  EXPECT_THAT(After("until onGameStart", "buttons"), Not(Contains("Speed")));
  const int stack = game.Play("wait 0").at("player").at("trampolines");

  game->gameData().diamondsNumber.setValue(215);
  game.Play("press Speed\npress Trampoline\npress Offline\npress Speed");
  EXPECT_EQ(balance(), 5);

  game.Quit();
  const auto state = game.Play("until onGameStart\nwait 1");
  EXPECT_EQ(balance(), 5) << "no daily bonus on the day of the purchase";
  EXPECT_NEAR(state.at("timeScale").get<double>(), 1.08, 1e-5);
  EXPECT_EQ(state.at("player").at("trampolines"), stack + 1);
  EXPECT_THAT(state.at("texts").get<Names>(), IsSupersetOf({"LV. 2", "72", "LV. 1", "60"}));
  EXPECT_EQ(state.at("buttons").get<Names>(), (Names{"Play", "Vibration"}));

  // Tutorial pauses and feedback must give the bought speed back.
  PlayLevel();
  EXPECT_NEAR(game.Play("press Play").at("timeScale").get<double>(), 1.08, 1e-5);
}

TEST_F(Progress, TenRacesWinADivisionAndTheNextDayPaysItsRewardAndTheDailyBonus) {
  constexpr int kMostLevels = 40;  // Room for bonus levels and lost races.
  for (int level = 0; level < kMostLevels; ++level) {
    PlayLevel();
    if (rankedWins() == 10) break;
    if (game.Play("wait 0").at("view") == "Rank") game->Press("Next");
  }
  ASSERT_EQ(rankedWins(), 10);
  EXPECT_THAT(After("wait 1", "texts"), Contains("DIVISION UP!"));
  game->gameData().diamondsNumber.setValue(2050);
  game.Play("press Next\npress Offline");

  game.Quit();
  game.options.start += std::chrono::hours(25);
  EXPECT_EQ(After("until onGameStart\nwait 1", "buttons"), Names{"Collect"});
  EXPECT_EQ(balance(), 2000 + 100);
  game->Press("Collect");
  EXPECT_EQ(balance(), 2100 + 200);
  EXPECT_EQ(rankedWins(), 0);

  // Neither is paid again at the next menu, nor at the next start.
  EXPECT_EQ(game.Play("press Next\nwait 3").at("view"), "Main");
  game.Quit();
  EXPECT_EQ(game.Play("until onGameStart\nwait 1").at("view"), "Main");
  EXPECT_EQ(balance(), 2300);
}

}  // namespace
}  // namespace vaultrix

// Whole races with the shipped content, played by touches alone.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/services/settings_store.h"
#include "game/shipped_game.h"
#include "race/race_manager.h"
#include "race/runners/bot_behavior.h"

namespace vaultrix {
namespace {

using engine::Json;

// Stops at onLevelEnd whether the run was won or lost, so callers check the state themselves. It
// leaves the autopilot on: the two-layout test relies on that for its second level.
constexpr const char* kPlayToTheEnd = "press Play\nautopilot on 60\nuntil onLevelEnd\n";

// `game` outlives the sessions that StartAt ends, so its error list gathers over all the runs of a
// test.
class RaceTest : public testing::Test {
 protected:
  // The fixture's members still exist while this body runs. Each accepts an empty list; any logged
  // error other than these two kinds fails the test, whichever session logged it.
  ~RaceTest() override {
    using testing::HasSubstr;
    EXPECT_THAT(game.errors, testing::Each(testing::AnyOf(HasSubstr("Cannot load Game Settings"),
                                                          HasSubstr("Could not sync"))));
  }

  /// Starts the game anew, on a save that is at that level and has drawn that speed.
  void StartAt(int level, float speed = 8.5f) {
    // Quit comes first so that the next use builds a session from the current options, with
    // whatever UseCourse put there. Without a data folder the old settings vanish too, so winCount
    // begins afresh on each call.
    game.Quit();
    game->engine().settings().SetInt("_plixlevelNumber", level);
    game->engine().settings().SetFloat("_plixRemoteVariable_playerSpeed", speed);
  }
  /// Makes every level this one: a player, the start, a finish at that depth, and `pieces`.
  void UseCourse(std::string_view pieces, float finish) {
    // Only the options change here, so this has to come before StartAt. `pieces` needs commas
    // between its entries but none at its end, as the format adds that one. Doubled braces come
    // out as single ones.
    engine::ContentFiles& content = game.options.engine.content;
    content.Put("levels/trial.json", fmt::format(R"({{"objects": [
      {{"template": "runners/player"}}, {{"template": "course/start"}}, {},
      {{"template": "course/finish", "position": [0, 0, {}]}}]}})",
                                                 pieces, finish));
    content.Put("assets/levels.json", R"({"Levels": {"type": "LevelList",
      "mainScene": "scenes/Main", "loopingLevels": ["levels/trial"],
      "environmentScenes": ["environments/day"]}})");
  }
  /// From the view that ends a level, and past the ladder if that shows.
  void ReturnToTheMenu(std::string_view button) {
    game->Press(button);
    // The ladder doesn't follow every level, so its Next is pressed only when it is the view after
    // the wait.
    if (game.Play("wait 3")["view"] == "Rank") game->Press("Next");
  }

  tests::ShippedGame game;
};

TEST_F(RaceTest, TheFirstLevelIsRunAloneAndTheNextIsARaceInEitherLayout) {
  struct Layout {
    bool secondLane;
    float player, bot;  ///< Their lanes' x.
  };
  for (const Layout& layout : {Layout{false, 1, -1}, Layout{true, 0, -5}}) {
    SCOPED_TRACE(layout.secondLane);
    StartAt(1);
    Json state = game.Play(kPlayToTheEnd);
    EXPECT_TRUE(state["bot"].is_null());
    EXPECT_GT(state["channels"]["diamondsMultiplicator"], 1);
    EXPECT_GT(state["channels"]["diamondsNumber"], 0);

    // Set while the first level's result still shows, before Next and Play lead to the race whose
    // lanes it decides.
    game->gameData().GetManager<RaceManager>()->secondLane = layout.secondLane;
    state = game.Play("press Next\npress Play\nwait 2");
    EXPECT_EQ(state["player"]["position"][0], layout.player);
    EXPECT_EQ(state["bot"]["position"][0], layout.bot);
    EXPECT_GT(state["bot"]["position"][2], 5);

    state = game.Play("until onLevelEnd\nwait 3");
    EXPECT_EQ(state["view"], "Win");
    // Two wins from level 1: 1 to 2 alone, then 2 to 3 in the race.
    EXPECT_EQ(state["channels"]["levelNumber"], 3);
    EXPECT_EQ(state["channels"]["failCount"], 0);
    EXPECT_EQ(state["bot"]["dead"], true);
  }
}

TEST_F(RaceTest, APlayerWhoNeverJumpsFallsAndCanTryAgain) {
  // A floor reaches from its z for the length of its z scale: the first ends at 2 + 18 = 20 and
  // the second starts at 24. Without a jump the runner drops into that gap of 4; the autopilot's
  // win after the retry shows it can be crossed.
  UseCourse(R"({"template": "course/floor", "position": [0, 0, 2], "scale": [5, 1, 18]},
               {"template": "course/floor", "position": [0, 0, 24], "scale": [5, 1, 16]})",
            40);
  StartAt(2);
  Json state = game.Play("press Play\nuntil onLevelFail\nwait 3");
  EXPECT_EQ(state["view"], "Fail");
  EXPECT_EQ(state["player"]["dead"], true);
  EXPECT_EQ(state["channels"]["levelNumber"], 2);

  ReturnToTheMenu("Retry");
  state = game.Play(kPlayToTheEnd);
  EXPECT_EQ(state["channels"]["winCount"], 1);
}

TEST_F(RaceTest, TheOpponentWinsAgainstAPlayerWhoLosesTimeHoppingInEitherLayout) {
  UseCourse(R"({"template": "course/floor", "position": [0, 0, 2], "scale": [5, 1, 118]})", 120);
  for (const bool secondLane : {false, true}) {
    StartAt(7);  // No race, but the next level is one at the opponent's full pace.
    game->engine().settings().SetInt("_plixwinCount", 20);
    game.Play(kPlayToTheEnd);
    // Needed in each round, as StartAt has made a new session with a new race manager.
    game->gameData().GetManager<RaceManager>()->secondLane = secondLane;
    // kPlayToTheEnd left the autopilot on, and it would otherwise play the race in place of the
    // held touch below.
    game.Play("autopilot off");
    ReturnToTheMenu("Next");

    const Json state = game.Play("press Play\ndown\nuntil onLevelFail");
    // The finish is at 120, so the opponent has to be within half a unit of it when the player,
    // still short of it, is declared the loser.
    EXPECT_GE(state["bot"]["position"][2], 119.5) << secondLane;
    EXPECT_LT(state["player"]["position"][2], 120);
    EXPECT_EQ(state["player"]["dead"], true);
  }
}

/// Each part needs another skill, and nothing on it can be passed by luck.
constexpr const char* kEverySkill = R"(
  {"template": "course/floor", "position": [0, 0, 2], "scale": [5, 1, 38]},
  {"template": "course/hurdle", "position": [0, 0, 14]},
  {"template": "course/trampoline", "position": [0, 0, 24], "repeat": {"count": 6, "step": [0, 0, 2]}},
  {"template": "course/floor", "position": [0, 0, 54], "scale": [5, 1, 20]},
  {"template": "course/target", "position": [0, 0, 71]},
  {"template": "course/floor", "position": [0, 0, 82], "scale": [5, 1, 18]},
  {"template": "course/floor", "position": [0, 0, 100], "rotation": [-10, 0, 0], "scale": [5, 1, 15]},
  {"template": "course/floor", "position": [0, 0, 115], "scale": [5, 1, 70]},
  {"template": "course/saw", "position": [0, 0, 130]},
  {"template": "course/sweeper", "position": [0, 0, 146]},
  {"template": "course/conveyor", "position": [0, 0, 156]},
  {"template": "course/piston", "position": [0, 0, 168]},
  {"template": "course/springboard", "position": [0, 0, 183]},
  {"template": "course/floor", "position": [0, 0, 194], "scale": [5, 1, 36]},
  {"template": "course/trampoline", "position": [0, 0, 210], "repeat": {"count": 8, "step": [0, 0, 2]}})";

// The floors end at z = 40, 74 and 185 and go on at 54, 82 and 194, so the gaps are 14, 8 and 9
// long. Trampolines, a target and a springboard stand before them in that order.
TEST_F(RaceTest, TheAutopilotMastersEveryKindOfPieceAndClimbsTheStairs) {
  UseCourse(kEverySkill, 230);
  for (const auto& [speed, framesPerSecond] : {std::pair(7.0f, 144), {8.5f, 60}, {10.0f, 30}}) {
    // Has to be set before StartAt, because a session takes its options when it is created.
    game.options.framesPerSecond = framesPerSecond;
    StartAt(2, speed);
    const Json state = game.Play(kPlayToTheEnd);
    EXPECT_EQ(state["channels"]["winCount"], 1) << speed << ": " << state["player"];
    // The last eight trampolines stand at z = 210 to 224, just before the finish at 230, so a good
    // run reaches the stairs with a stack to climb on.
    EXPECT_GE(state["channels"]["diamondsMultiplicator"], 5);
  }
}

TEST_F(RaceTest, TheAutopilotsTouchesAloneGiveTheSameRun) {
  UseCourse(kEverySkill, 230);
  constexpr int kFrames = 1500;
  StartAt(2);
  game.Play("press Play\nautopilot on 60");
  std::vector<bool> down;
  for (int frame = 0; frame < kFrames; ++frame) {
    game->RunFrame();
    // The touch is read after its frame has run and is given back before the frame with the same
    // index in the replay.
    down.push_back(game->gameData().touchDown.value());
  }
  const Json watched = game.Play("wait 0");
  // Drawn after the watched state was taken. The same draw after the replay shows that both runs
  // left the random generator at the same point, even where the runners' states wouldn't tell.
  const float nextDraw = game->engine().random().Fraction();

  StartAt(2);
  game.Play("press Play");
  for (const bool isDown : down) {
    engine::Input& input = game->engine().input();
    isDown ? input.Press(0, game->engine().screenSize() / 2.0f) : input.ReleaseAll();
    game->RunFrame();
  }
  const Json replayed = game.Play("wait 0");
  // Keeps the comparison from passing on two runs that both ended early: by 150 the player is
  // beyond the first two gaps, the saw and the sweeper.
  EXPECT_GT(replayed["player"]["position"][2], 150);
  EXPECT_EQ(replayed["player"], watched["player"]);
  EXPECT_EQ(replayed["bot"], watched["bot"]);
  EXPECT_EQ(game->engine().random().Fraction(), nextDraw);
}

}  // namespace
}  // namespace vaultrix

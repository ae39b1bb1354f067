// The shipped templates on short courses of their own: their sizes, layers and links.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/animation/figure.h"
#include "engine/scene/scenes.h"
#include "engine/services/settings_store.h"
#include "game/shipped_game.h"
#include "race/race_manager.h"
#include "race/runners/bot_behavior.h"

namespace vaultrix {
namespace {

/// `pieces`, each followed by a comma, on a floor that leads to a finish at z = 40.
class Course : public tests::ShippedGame {
 public:
  // Fills the options only; the session starts when a test first uses the course. The pieces go in
  // front of the player's entry, hence the comma each must end with.
  explicit Course(std::string_view pieces) {
    options.engine.content.Put("assets/levels.json", R"({ "Levels": { "type": "LevelList",
      "mainScene": "scenes/Main", "loopingLevels": ["levels/trial"], "levelsPerEnvironment": 5,
      "environmentScenes": ["environments/day"] } })");
    options.engine.content.Put("levels/trial.json", fmt::format(R"({{ "objects": [ {}
      {{ "template": "runners/player" }}, {{ "template": "course/start" }},
      {{ "template": "course/floor", "position": [0, 0, 2], "scale": [5, 1, 38] }},
      {{ "template": "course/finish", "position": [0, 0, 40] }} ] }})",
                                                                pieces));
  }

  void StartAndRunTo(float z) {
    session().Press("Play");
    ASSERT_TRUE(session().RunUntil([&] { return place().z >= z; }, 20));
  }
  PlayerBehavior& player() {
    return session().engine().scenes().FindObject("Player")->Require<PlayerBehavior>();
  }
  // Looks the player up anew on each call, so no reference has to survive a change of scene.
  Vector3 place() { return player().transform().position(); }
  std::string pose() { return player().object().FindInHierarchy<engine::Figure>()->state(); }
  engine::Json channel(const char* name) { return Play("")["channels"][name]; }
};

// Copies stand half a unit apart from z = 15: 18 of them end at 15 + 17 * 0.5 = 23.5, well before
// the finish at 40. The trailing comma is the one Course needs.
std::string Piece(std::string_view name, int count = 1) {
  return fmt::format(R"({{ "template": "course/{}", "position": [0, 0, 15],
                           "repeat": {{ "count": {}, "step": [0, 0, 0.5] }} }},)",
                     name, count);
}

TEST(Templates, AnObstacleStopsARunnerAndALowOneCanBeJumped) {
  for (const char* name : {"hurdle", "spikes", "roller", "wall", "piston", "sweeper"}) {
    Course course(Piece(name));
    // No touch is given, so the runner meets the piece at z = 15 and has to end within 2 of z =
    // 14.
    course.Play("press Play\nuntil onLevelFail 5\nwait 0.5");
    EXPECT_NEAR(course.place().z, 14, 2) << name;
    EXPECT_EQ(course.pose(), "Death") << name;
  }
  for (const char* name : {"hurdle", "spikes", "roller"}) {
    Course course(Piece(name));
    // Two units before the piece, so the tap comes in time to jump over it.
    course.StartAndRunTo(13);
    EXPECT_NO_THROW(course.Play("tap\nuntil onLevelComplete 10")) << name;
  }
}

TEST(Templates, TheMiddleOfATargetGivesAPerfectJumpThatStillMeetsTheFinish) {
  Course course(R"({ "template": "course/target", "position": [0, 0, 33] },)");
  course.StartAndRunTo(32.5f);
  course->Tap();
  // One unit past the finish at 40 the player is still above y = 8, yet the level must count as
  // won: levelNumber goes from 1 to 2.
  ASSERT_TRUE(course->RunUntil([&] { return course.place().z > 41; }, 5));
  EXPECT_GT(course.place().y, 8);
  EXPECT_EQ(course.channel("levelNumber"), 2);
}

TEST(Templates, AConveyorHandsOutTrampolinesAndASpringboardLaunches) {
  Course course(Piece("conveyor") +
                R"({ "template": "course/springboard", "position": [0, 0, 20] },)");
  // Beyond both the conveyor at 15 and the springboard at 20, while the launch still carries the
  // player.
  course.StartAndRunTo(25);
  EXPECT_GE(course.player().trampolineCount(), 1);
  EXPECT_GT(course.place().y, 3);
}

TEST(Templates, TheStairsPayForTrampolinesAndEndInADance) {
  const auto multiplierWith = [](int trampolines) {
    Course course(Piece("trampoline", trampolines));
    // Ten units past the finish, so the touch held from here on acts on the stairs and not on the
    // course.
    course.StartAndRunTo(50);
    course.Play("down\nuntil onLevelComplete 40\nup\nwait 3");
    EXPECT_EQ(course.pose(), "Dance");
    return course.channel("diamondsMultiplicator").get<int>();
  };
  // Few trampolines must end the climb early and many must take it further; the upper bound of 8
  // also catches a climb that goes on too long.
  EXPECT_LE(multiplierWith(2), 4);
  EXPECT_THAT(multiplierWith(18), testing::AllOf(testing::Ge(6), testing::Le(8)));
}

TEST(Templates, TheTwoLaneFinishTakesBothRunners) {
  for (const bool playerWaits : {false, true}) {
    Course course("");
    engine::Scenes& scenes = course->engine().scenes();
    // Level 1 is run without an opponent, so the save has to be at level 2 for a bot to appear.
    course->engine().settings().SetInt("_plixlevelNumber", 2);
    // The manager exists only once its scene has loaded, and the lane has to be chosen before Play
    // is pressed.
    ASSERT_TRUE(course->RunUntil([&] { return scenes.FindFirst<RaceManager>() != nullptr; }));
    scenes.FindFirst<RaceManager>()->secondLane = true;
    course.StartAndRunTo(1);
    EXPECT_FLOAT_EQ(scenes.FindFirst<BotBehavior>()->transform().position().x, -5);
    // At this speed the player can't reach the finish before the bot, which makes the bot the
    // winner.
    if (playerWaits) course.player().maximumSpeed = 0.1f;
    course->Until(playerWaits ? "onLevelFail" : "onLevelComplete", 60);
    // Time enough for a bot without ground under it to drop below y = 0.
    course->Wait(5);
    EXPECT_GT(scenes.FindFirst<BotBehavior>()->transform().position().y, 0) << "it has a floor";
  }
}

}  // namespace
}  // namespace vaultrix

/*
 * Races a bot against a player who stands still on another floor, so that what happens to the bot
 * is its own doing. Race stages the scene anew and starts the level, so a test calls it before it
 * sets stacks, positions or counters. Then frames are stepped until the bot gets somewhere or
 * changes state, and the checks read its fields, the shared game data and the requested feedback.
 */
#include "race/runners/runner_test.h"

namespace vaultrix {
namespace {

class BotTest : public RunnerTest {
 protected:
  /// Starts a race of that level. The player's runner can't move, on a floor of its own.
  void Race(int level, std::string_view objects) {
    // The bot runs at x 0 and the player stands at x 20. The floor here is the player's, so
    // `objects` has to bring one for the bot. Doubled braces are printed as single ones by fmt.
    Stage(fmt::format(R"({}, {{"template": "line", "position": [0, 0, 100]}},
      {{"template": "floor", "position": [20, -0.5, 190]}}, 
      {{"template": "bot", "set": {{"BotBehavior": {{"delayRange": [0.05, 0.1],
        "frontSensorDistance": 3.5, "sensorLayers": ["Default", "Obstacle"]}}}}}},
      {{"template": "player", "position": [20, 1, 0],
        "set": {{"PlayerBehavior": {{"canMove": false}}}}}})",
                      objects));
    Carry(1);
    data().levelNumber.setValue(level);
    manager().StartLevel();
  }
  void SetStack(int count) {
    while (bot().trampolineCount() > count) {
      // The object is destroyed while the last entry still leads to it, and then the entry goes.
      bot().trampolines.back()->object().Destroy();
      bot().trampolines.pop_back();
    }
    while (bot().trampolineCount() < count) {
      const SceneObject& copy = engine().scenes().Copy(*engine().templates().Find("trampoline"));
      bot().CollectTrampoline(copy.Find<TrampolineBehavior>());
    }
  }

  static constexpr const char* kFloor = R"({"template": "floor"})";
};

TEST_F(BotTest, ItsSpeedIsARubberBand) {
  struct Case {
    int level;
    float own, players;  ///< Their depths, where the finish is at 100.
    float seconds;
    int wins, fails, failsInARow;
    float speed;
  };
  for (const Case& each : {
           // In the middle of the race the gap decides: 40 behind gives 14, 40 ahead gives 5. At a
           // depth of 85 it is the share of wins: 3 of 4 gives 1, 8 of 10 gives 5, 9 of 10 gives
           // 10. The last row has 90 of 92, yet two failures in a row bring it down to 1.
           Case{8, 10, 0, 2, 0, 0, 0, 11},    // The opening
           Case{5, 10, 0, 2, 0, 0, 0, 7.7f},  // for a beginner.
           Case{8, 10, 50, 12, 0, 0, 0, 14},  // Behind
           Case{8, 50, 10, 12, 0, 0, 0, 5},   // and ahead.
           Case{8, 85, 0, 12, 0, 0, 0, 1},    // On the home stretch, with nothing played yet,
           Case{8, 85, 0, 12, 3, 1, 0, 1},    // by the player's share of wins,
           Case{8, 85, 0, 12, 8, 2, 1, 5}, Case{8, 85, 0, 12, 9, 1, 1, 10},
           Case{8, 85, 0, 12, 90, 2, 2, 1},  // and after two failures.
       }) {
    Race(each.level, kFloor);
    data().winCount.setValue(each.wins);
    data().failCount.setValue(each.fails);
    data().gameInstance.consecutiveFailed = each.failsInARow;
    player().transform().setPosition({20, 1, each.players});
    for (int frame = 0; frame < each.seconds * 60; ++frame) {
      // Put back before every frame, the bot keeps its distance to the player while its speed
      // settles, for 720 frames in the 12 second cases.
      bot().TeleportBotToPos({0, 1, each.own});
      RunFrames(1);
    }
    EXPECT_NEAR(bot().velocity.z, each.speed, 0.05);
  }
}

TEST_F(BotTest, ItJumpsObstaclesAndBouncesOverAGapWithoutAnyFeedback) {
  // A floor is 400 long, so the first ends at 25 and the second begins at 34, which leaves a gap
  // of 9 behind the obstacle.
  Race(8, R"({"template": "floor", "position": [0, -0.5, -175]},
             {"template": "obstacle", "position": [0, 0, 10]},
             {"template": "floor", "position": [0, -0.5, 234]})");
  bot().HoldingDelay = 0.6f;
  player().transform().setPosition({20, 1, 70});
  SetStack(6);
  const int landings = Raised("Landing");
  RunTo(bot(), 22);
  const int stack = bot().trampolineCount();
  RunTo(bot(), 45);
  EXPECT_GT(bot().transform().position().y, 0.9f);
  EXPECT_LT(bot().trampolineCount(), stack);
  // Counts can't be negative, so a sum of zero rules out each of the three.
  EXPECT_EQ(Raised("Jump") + Raised("Bounce") + Raised("Landing") - landings, 0);
  EXPECT_EQ(Raised("TrampolinePickUp"), 1) << "the player's own";
  EXPECT_EQ(data().combo.value(), 0);
}

TEST_F(BotTest, ItsPerfectJumpFeedsTheCombo) {
  Race(8, R"({"template": "floor"}, {"template": "target"})");
  Tap();
  EXPECT_TRUE(bot().grounded) << "it doesn't hear the player's touches";
  bot().OnTouchDown();
  EXPECT_EQ(data().combo.value(), 1);
  EXPECT_NEAR(Flight(bot()), 15.4f, 1);
}

TEST_F(BotTest, ASensorThatClearsBeforeThePressCancelsIt) {
  // The run with the wall left standing is the control: it shows that the same wall does cause a
  // jump.
  for (const bool clears : {false, true}) {
    Race(8, kFloor);
    Run(0.5);
    const Vector3 ahead = bot().transform().position() + Vector3(0, -1, 2.5f);
    SceneObject& wall =
        engine().scenes().Copy(*engine().templates().Find("obstacle"), ahead, kNoRotation);
    RunFrames(1);
    EXPECT_FALSE(bot().isFrontClear);
    if (clears) wall.Destroy();
    RunFrames(1);
    // These 0.3 seconds outlast the longest delay of 0.1, so a press that wasn't cancelled would
    // show.
    const bool jumped = RunUntil([&] { return !bot().grounded; }, 0.3);
    EXPECT_EQ(jumped, !clears);
    EXPECT_EQ(bot().isHolding, !clears);
  }
}

TEST_F(BotTest, ObstaclesCostItTrampolinesButNeverTheRace) {
  Race(8, R"({"template": "floor"}, {"template": "obstacle", "position": [0, 0, 8],
              "scale": [6, 1, 0.2], "repeat": {"count": 3, "step": [0, 0, 10]}})");
  bot().canJump = false;
  // One trampoline has to do for obstacles at 8, 18 and 28, so the bot meets the later ones with
  // nothing left to lose.
  SetStack(1);
  RunTo(bot(), 35);
  EXPECT_FALSE(bot().dead);
  EXPECT_EQ(bot().trampolineCount(), 0);
  EXPECT_EQ(Raised("HitObstacle"), 0);
}

TEST_F(BotTest, ItRunsOnAfterThePlayersDeathAndDancesPastTheLineOnceItsStackIsEmpty) {
  Race(8, kFloor);
  SetStack(1);
  player().Death();
  RunTo(bot(), 5);
  bot().TeleportBotToPos({0, 1, 99});
  RunTo(bot(), 102);
  EXPECT_FALSE(Get<engine::Figure>("Bot").GetBool("Dance"));
  SetStack(0);
  Run(2);
  EXPECT_TRUE(Get<engine::Figure>("Bot").GetBool("Dance"));
  EXPECT_LT(bot().velocity.z, 0.01f);
}

TEST_F(BotTest, WhenThePlayerWinsItDropsItsStackAndStaysDownEvenWithAPressUnderWay) {
  Race(8, R"({"template": "floor"}, {"template": "obstacle", "position": [0, 0, 10]})");
  SetStack(3);
  const Ref<TrampolineBehavior> carried = bot().trampolines[0];
  // Once the sensor sees the obstacle a press is due, and the win comes before it. The 90 frames
  // below give that press time to show.
  ASSERT_TRUE(RunUntil([&] { return !bot().isFrontClear; }));
  manager().LevelSucceeded();
  EXPECT_TRUE(bot().dead);
  EXPECT_NE(carried->object().Find<engine::Body>(), nullptr);
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    ASSERT_TRUE(bot().grounded);
  }
  EXPECT_TRUE(playing());
}

}  // namespace
}  // namespace vaultrix

/*
 * Covers the trigger volumes that act on the player: the one that kills and the tutorial hints
 * that hold time. `Hint` writes a hint piece from its JSON fields, and `Pauses` runs the game
 * until time has nearly stopped or the hint has been passed. Most hint tests then touch the screen
 * and check that the earlier time scale is back and the instructions are gone.
 */
#include "engine/input/input.h"
#include "race/course_test.h"

namespace vaultrix {
namespace {

using testing::ElementsAre;

class VolumesTest : public CourseTest {
 protected:
  // Doubled braces come out of `fmt::format` as single ones. The trigger is one unit deep, so a
  // hint at z = 10 is entered at 9.5.
  static std::string Hint(std::string_view fields, float z = 10) {
    return fmt::format(R"({{ "name": "Hint", "template": "trigger", "position": [0, 0, {}],
                             "components": {{ "TutorialVolume": {{ {} }} }} }})",
                       z, fields);
  }
  float timeScale() { return engine().time().timeScale(); }
  /// False when the player gets past z = 15 without time having stopped.
  bool Pauses() {
    // The limit is 0.1 and not 0 because a held game still creeps forward.
    EXPECT_TRUE(RunUntil([this] { return timeScale() < 0.1f || PositionOf("Player").z > 15; }));
    return timeScale() < 0.1f;
  }
};

TEST_F(VolumesTest, TheKillVolumeTakesThePlayerAndNotTheOpponent) {
  // Placed here, the box reaches back only to z = 450.5. The death at z = 20 below therefore shows
  // that the volume does not stay where the course puts it.
  Play(R"({ "layer": "Pickup", "position": [0, 0, 500], "components": { "KillVolume": {},
            "BoxCollider": { "size": [99, 2, 99], "isTrigger": true } } })",
       2);
  bot().TeleportBotToPos({9, -13, 0});
  Run(1);
  EXPECT_FALSE(player().dead || bot().dead);

  // Without its own movement the player drops straight down, so the splash has the same x and z.
  player().canMove = false;
  player().transform().setPosition({7, -14, 20});
  Run(1);
  EXPECT_TRUE(player().dead);
  EXPECT_THAT(Requests("Splash"), ElementsAre(IsAt(7, -15, 20, 0.5f)));
}

TEST_F(VolumesTest, ATapHintHoldsTimeUntilATouchAndJumpsOnce) {
  Play(Hint(R"("canJump": false)"));
  // A scale other than 1 shows that the hint gives back what it found and does not simply set 1.
  engine().time().setTimeScale(1.2f);
  ASSERT_TRUE(Pauses());
  Run(3);
  EXPECT_TRUE(data().showInstructions.value());
  EXPECT_LT(PositionOf("Player").z, 10);

  Tap();
  EXPECT_EQ(timeScale(), 1.2f);
  // The touch that ends the pause is also the jump, and it must not count as two.
  EXPECT_EQ(Requests("Jump").size(), 1);
  EXPECT_FALSE(data().showInstructions.value());
  EXPECT_FALSE(player().canJump);
}

TEST_F(VolumesTest, AHoldHintStaysUntilAHoldJump) {
  Play(Hint(R"("holdingInstructions": true)"));
  ASSERT_TRUE(Pauses());
  engine().input().Press(0, {1, 1});
  // The runner template sets `HoldingDelay` to 1. After 0.5 seconds the touch has set time going
  // again but is not yet a hold; after 1.5 seconds it is, and the hint goes.
  Run(0.5);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(data().showHoldingInstructions.value());
  Run(1);
  EXPECT_FALSE(data().showHoldingInstructions.value());
}

TEST_F(VolumesTest, AHintFiresOnlyWhenItsConditionsHold) {
  const struct {
    const char* fields;
    int failures;
    bool airborne;
    int carried;
    bool fires;
  } cases[] = {{R"("onlyIfFailed": true)", 0, false, 0, false},
               {R"("onlyIfFailed": true)", 1, false, 0, true},
               {R"("onlyIfNotFailed": true)", 1, false, 0, false},
               {R"("onlyIfGrounded": true)", 0, true, 1, false},
               {R"("ifHasTrampolines": true)", 0, true, 0, false},
               {R"("ifHasTrampolines": true)", 0, true, 1, true},
               {R"("_cooldown": 5)", 0, false, 0, false}};
  for (const auto& run : cases) {
    Play(Hint(run.fields));
    // Set after the level has started, so the volume has to look at the failures when the player
    // arrives, not while loading.
    data().gameInstance.consecutiveFailed = run.failures;
    Carry(run.carried);
    RunPast(7);
    // A jump from z = 7 leaves the player in the air when it enters the trigger at 9.5.
    if (run.airborne) Tap();
    EXPECT_EQ(Pauses(), run.fires) << run.fields;
  }
}

TEST_F(VolumesTest, InSlowMotionATapHintIsSpentUnseenButAHoldHintStillPauses) {
  Play(Hint("") + "," + Hint(R"("holdingInstructions": true)", 12));
  engine().time().setTimeScale(0.5f);
  ASSERT_TRUE(Pauses());
  // Past 11 the player has left the first hint, which ends at 10.5, without a stop. The pause
  // comes from the second, entered at 11.5.
  EXPECT_GT(PositionOf("Player").z, 11);
  EXPECT_TRUE(data().showHoldingInstructions.value());
  EXPECT_FALSE(data().showInstructions.value());
  Tap();
  EXPECT_EQ(timeScale(), 0.5f);
}

TEST_F(VolumesTest, TimeIsNeverLeftStanding) {
  Play(Hint(""));
  ASSERT_TRUE(Pauses());
  // The hint goes away while it is holding time, so it has to give time back as it is destroyed.
  Object("Hint").Destroy();
  RunFrames(1);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(player().canJump);
  EXPECT_FALSE(data().showInstructions.value());

  // A player who hesitates creeps on into the next hint.
  Play(Hint("") + "," + Hint(R"("holdingInstructions": true)", 10.5f));
  ASSERT_TRUE(RunUntil([this] { return data().showHoldingInstructions.value(); }));
  Tap();
  // The second hint began while the first was still holding time. The scale that returns must be
  // the 1 from before both, not the nearly stopped one the second found.
  EXPECT_EQ(timeScale(), 1);

  // One who never touches creeps on into the obstacle.
  Play(Hint(""));
  ASSERT_TRUE(Pauses());
  player().Death();
  RunFrames(1);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(data().showInstructions.value());
}

}  // namespace
}  // namespace vaultrix

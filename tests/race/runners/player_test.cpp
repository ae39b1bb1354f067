/*
 * Puts the player's runner through its moves: jumps, bounces, the stack, fever, boosts, holding,
 * and the ways to die or win. A test stages a scene, mostly through StartWith, which also hands
 * out trampolines and starts the level. Touches then go in through the input, frames pass, and the
 * checks compare speed, height, stack and requested feedback. Where the state at the runner's
 * creation matters, the scene is staged without a player, and one is copied in after the data is
 * set.
 */
#include "engine/physics/collider.h"
#include "race/runners/runner_test.h"

namespace vaultrix {
namespace {

using testing::Contains;
using PlayerTest = RunnerTest;

/// It is above the air jump's reach, and no obstacle.
constexpr const char* kWall =
    R"({"position": [0, 0, 5], "scale": [6, 40, 1], "components": {"BoxCollider": {}}})";

TEST_F(PlayerTest, ItWaitsForTheStartAndRunsAtTheRemoteSpeedHoweverLateThatArrives) {
  Stage(R"({"template": "floor"}, {"template": "player"},
          {"template": "line", "position": [0, 0, 200]})");
  // A touch before the start must do nothing: the runner is still at z 0, one above the floor,
  // which is its standing height.
  Tap();
  Run(1);
  EXPECT_LT(glm::distance(player().transform().position(), kUp), 0.01f);

  manager().StartLevel();
  Run(2);
  EXPECT_FALSE(player().dead);
  // The speed arrives two seconds into the run and still has to take hold without a restart.
  data().gameSettings.Init(engine()).playerSpeed.value = 7;
  Run(2);
  EXPECT_NEAR(player().velocity.z, 7, 0.01);
  EXPECT_FLOAT_EQ(data().levelProgression.value(), player().transform().position().z / 200);
  EXPECT_NEAR(Get<engine::Figure>("Player").GetFloat("Velocity"), 7, 0.01);
}

TEST_F(PlayerTest, AJumpIsAsHighAsWhatItStartsFrom) {
  struct Case {
    const char* rank;
    bool fever;
    float height;
    int combo;
  };
  // The heights differ from row to row, so the trace can name a case by its height. Only the
  // yellow rank counts as perfect and feeds the combo, with or without fever; the landing then
  // clears it.
  for (const Case& each : {Case{"Red", false, 1.8f, 0}, Case{"Orange", true, 3.9f, 0},
                           Case{"Yellow", false, 15.4f, 1}, Case{"Yellow", true, 34.5f, 1}}) {
    SCOPED_TRACE(each.height);
    StartWith(0, fmt::format(R"({{"template": "target", "set": {{"Target": {{"rank": "{}"}}}}}})",
                             each.rank));
    data().doCombo.setValue(true);
    if (each.fever) player().ForceFever();
    // Settling on the floor may have raised landings already, so the check counts from here.
    const int landings = Raised("Landing");
    Tap();
    EXPECT_EQ(data().combo.value(), each.combo);
    EXPECT_EQ(data().comboText.value() == "Perfect", each.combo == 1);
    EXPECT_NEAR(Flight(player()), each.height, 0.1 * each.height);
    EXPECT_EQ(Raised("Jump"), 1);
    EXPECT_EQ(Raised("Landing"), landings + 1);
    EXPECT_EQ(data().combo.value(), 0);
  }
}

TEST_F(PlayerTest, ABounceCapsTheSpeedCarriedIntoIt) {
  StartWith(1, R"({"template": "target"})");
  Tap();
  // A quarter of a second into the strong jump from the target, the runner still has speed to
  // carry into the bounce.
  Run(0.25);
  Tap();
  RunFrames(1);
  EXPECT_NEAR(Get<engine::Body>("Player").velocity().y, 20, 1.3);
}

TEST_F(PlayerTest, InTheAirItSpendsTheStackFromTheBottomAndThenOneAirJump) {
  StartWith(2);
  EXPECT_EQ(Raised("TrampolinePickUp"), 2);
  // These references outlast the stack's own entries, so a trampoline can still be looked at after
  // it has been spent.
  const Ref<TrampolineBehavior> bottom = player().trampolines[0];
  const Ref<TrampolineBehavior> top = player().trampolines[1];
  // Tells by the upward speed whether the tap led to a jump, as a runner that merely falls has
  // none.
  const auto tapSoon = [&] {
    Run(0.5);
    Tap();
    return Get<engine::Body>("Player").velocity().y > 5;
  };
  // This one is the jump from the ground. It costs no trampoline, so the top one still sits 0.25
  // above the bottom one's place.
  EXPECT_TRUE(tapSoon());
  EXPECT_NEAR(top->transform().localPosition().y, 0.25f, 1e-4);
  EXPECT_TRUE(tapSoon());
  // The spent trampoline is left in the air under the runner's feet, out of the stack and with its
  // collider off, so that nothing runs into it.
  EXPECT_LT(glm::distance(bottom->transform().position(), player().transform().position() - kUp),
            0.5f);
  EXPECT_EQ(bottom->object().parent(), nullptr);
  EXPECT_FALSE(bottom->object().Require<engine::Collider>().enabled());
  // By now the remaining trampoline has slid down into the place of the spent one.
  Run(0.52);
  EXPECT_LT(glm::length(top->transform().localPosition()), 1e-4);
  Tap();
  EXPECT_EQ(data().combo.value(), 2);
  EXPECT_EQ(Raised("Bounce"), 2);

  EXPECT_TRUE(tapSoon()) << "the air jump";
  // The stack is empty and the air jump used up, so this tap finds nothing to jump with.
  EXPECT_FALSE(tapSoon());
  Flight(player());
  Run(1);
  EXPECT_GT(player().transform().up().y, 0.9999f) << "every spin ends upright";
  EXPECT_FALSE(player().hasAirJump()) << "a landing doesn't re-arm it";
  Tap();
  EXPECT_TRUE(player().hasAirJump());
}

TEST_F(PlayerTest, ItCollectsFromTheStartOnAndCannotBounceJustPastATrampoline) {
  // The first trampoline lies at 0.5, where the runner already stands, and yet it must not count
  // before the start. The one named Aside is parked 40 up, out of reach until it is needed.
  Stage(R"({"template": "floor"}, {"template": "player"},
          {"name": "Aside", "template": "trampoline", "position": [0, 40, 0], "scale": [1, 1, 3]},
          {"template": "trampoline", "position": [0, 0.1, 0.5],
           "repeat": {"count": 3, "step": [0, 0, 2]}})");
  Record({"onPickUpTrampoline"});
  EXPECT_EQ(player().trampolineCount(), 0);
  manager().StartLevel();
  RunTo(player(), 15);
  EXPECT_EQ(player().trampolineCount(), 3);
  EXPECT_EQ(events.size(), 3);
  EXPECT_NEAR(player().velocity.z, 10, 0.05) << "nothing was in its way";

  Tap();
  Run(0.3);
  // Below the runner and a little behind it. The tap must neither spend one of the three carried
  // nor pick this one up.
  Object("Aside").transform().setPosition(player().transform().position() +
                                          Vector3(0, -1.7f, -1.2f));
  Tap();
  EXPECT_EQ(player().trampolineCount(), 3);

  Carry(1);
  RunFrames(1);
  EXPECT_EQ(Object("Stack").childCount(), 1);
}

TEST_F(PlayerTest, EachObstacleCostsTheTopTrampolineAndThenTheRun) {
  // The obstacles stand at 3, 18 and 33. The first two take a trampoline each and raise
  // HitObstacle; the third finds the stack empty and ends the run.
  StartWith(2, R"({"template": "obstacle", "position": [0, 0, 3], "scale": [6, 1, 0.2],
              "repeat": {"count": 3, "step": [0, 0, 15]}})");
  const Ref<TrampolineBehavior> top = player().trampolines[1];
  RunTo(player(), 12);
  EXPECT_EQ(player().trampolineCount(), 1);
  EXPECT_TRUE(data().showHoldingInstructions.value());
  EXPECT_LT(glm::distance(top->transform().position(), {0, 0, 1}), 2) << "it lies where it fell";

  ASSERT_TRUE(RunUntil([&] { return !playing(); }));
  EXPECT_TRUE(player().dead);
  EXPECT_EQ(Raised("HitObstacle"), 2);
  EXPECT_EQ(data().failCount.value(), 1);
  // The last obstacle is 0.2 thick, so its near face is at 32.9. The sparks sit there and point
  // back at the runner.
  EXPECT_NEAR(Object("Sparks").transform().position().z, 32.9f, 0.05);
  EXPECT_LT(Object("Sparks").transform().forward().z, -0.9f);
}

TEST_F(PlayerTest, ATrampolineThatBreaksOnItsWayToTheStackFallsWhereItIs) {
  // The obstacle comes 1.5 after the trampoline, which is 0.15 seconds at a speed of 10: too soon
  // for it to have reached the stack.
  StartWith(0, R"({"name": "Last", "template": "trampoline", "position": [0, 0.1, 30]},
             {"template": "obstacle", "position": [0, 0, 31.5], "scale": [6, 1, 0.2]})");
  RunTo(player(), 45);
  EXPECT_NEAR(Object("Last").transform().position().z, 30, 3);
}

TEST_F(PlayerTest, FeverComesOnceAndHopsOverObstaclesAndBoostAddsToIt) {
  StartWith(0, R"({"template": "obstacle", "position": [0, 0, 5]})");
  player().ForceFever();
  RunTo(player(), 10);
  EXPECT_FALSE(player().dead);
  player().Start(player().DOBoost(1.5f));
  Run(1.4);
  EXPECT_NEAR(player().velocity.z, 22.5f, 0.1);
  // The first boost lasts 1.5 seconds and 1.4 have passed. After 0.2 more the boost is over, so
  // the second request, for 9, didn't prolong it.
  player().Start(player().DOBoost(9));
  Run(0.2);
  EXPECT_FALSE(player().isBoosted);

  Run(4);
  player().ForceFever();
  EXPECT_FALSE(player().isFever);
  EXPECT_EQ(Raised("Fever"), 1);
}

TEST_F(PlayerTest, AHeldFingerJumpsInRhythmUntilItIsLiftedOrTheLevelEnds) {
  const std::function<void()> endings[] = {[&] { Release(); }, [&] { player().Death(); },
                                           [&] { manager().LevelEndingComplete(); }};
  for (const auto& end : endings) {
    // Twenty trampolines, so that the jumps stop because of the ending and not for want of a
    // stack.
    StartWith(20);
    Press();
    Run(0.65);
    EXPECT_FALSE(data().gameInstance.HasHolded);
    Run(0.2);
    EXPECT_TRUE(data().gameInstance.HasHolded);
    end();
    // The ending comes in mid-air, so the runner first has to come down; from then on it must stay
    // on the ground.
    Flight(player());
    for (int frame = 0; frame < 200; ++frame) {
      RunFrames(1);
      // `end` refers into the array, so the difference is the index of the ending that failed.
      ASSERT_TRUE(player().grounded) << &end - endings;
    }
    // After a death or a completed level the finger is still down.
    Release();
  }
}

TEST_F(PlayerTest, MashingIsFoldedIntoTheHoldRhythm) {
  StartWith(20);
  const auto mash = [&](int taps) {
    for (int i = 0; i < taps; ++i) {
      Tap();
      RunFrames(4);
    }
  };
  // If every tap counted, ten of them would be a jump and nine bounces and leave 11 trampolines.
  // Folded into the rhythm they leave 18.
  mash(4);
  EXPECT_EQ(player().trampolineCount(), 19) << "a jump and one bounce";
  mash(6);
  EXPECT_EQ(player().trampolineCount(), 18) << "and one hold jump";
  Run(1);
  EXPECT_FALSE(player().stopMashJump);
}

TEST_F(PlayerTest, AfterAFailureOnlyAForcedTouchJumpsWhereThatIsAskedFor) {
  Put("templates/pupil.json",
      R"({"template": "player", "set": {"PlayerBehavior": {"cantJumpIfFailed": true}}})");
  // The player is missing here on purpose: the failure and the level have to be set before it is
  // created, and the medals are there as soon as it is.
  Stage(R"({"template": "floor"})");
  data().gameInstance.consecutiveFailed = 1;
  data().levelNumber.setValue(8);
  engine().scenes().Copy(*engine().templates().Find("pupil"));
  EXPECT_EQ(data().medals.value(), Vector3(4, 6, 9));
  manager().StartLevel();
  Run(0.1);
  Tap();
  EXPECT_EQ(Raised("Jump"), 0);
  player().OnTouchDown(true);
  EXPECT_EQ(Raised("Jump"), 1);
}

TEST_F(PlayerTest, StandingAtAWallIsDeadlyOnlyWithoutTrampolines) {
  // At a low and a high frame rate, as the time allowed at the wall must not depend on the number
  // of frames.
  for (const double rate : {30, 144}) {
    framesPerSecond = rate;
    StartWith(1, kWall);
    Run(3);
    EXPECT_FALSE(player().dead);
    StartWith(0, kWall);
    // The wall's face is at 4.5, reached after roughly half a second. So standing there is
    // survived at 1.1 seconds in all, and deadly by 1.4.
    Run(1.1);
    EXPECT_FALSE(player().dead);
    Run(0.3);
    EXPECT_TRUE(player().dead);
  }
  EXPECT_THAT(infos, Contains("Stucked death"));
}

TEST_F(PlayerTest, WedgedInAGapItDiesOnceItHasNoJumpLeft) {
  for (const bool airJump : {true, false}) {
    // The first floor ends at 0.1 and the second begins at 0.6 and rises to 20, so the runner
    // sticks in a slot half a unit wide, in front of a wall. With the air jump left it plays on;
    // without it the run ends.
    Stage(fmt::format(R"({{"template": "floor", "position": [0, -0.5, -199.9]}},
      {{"template": "floor", "position": [0, 0, 200.6], "scale": [6, 40, 400]}},
      {{"template": "player", "position": [0, 1, -2],
        "set": {{"PlayerBehavior": {{"doubleJump": {}}}}}}})",
                      airJump));
    manager().StartLevel();
    Run(4);
    EXPECT_FALSE(player().grounded);
    EXPECT_EQ(playing(), airJump);
  }
}

TEST_F(PlayerTest, ItKeepsItsLaneUntilTheRaceIsWonAndThenDancesInTheMiddle) {
  Stage(R"({"template": "floor"}, {"template": "line", "position": [0, 0, 20]})");
  // A runner that took this old value for its own would leave its lane at x 1 before the line.
  data().levelProgression.setValue(1);  // As the last level left it.
  engine().scenes().Copy(*engine().templates().Find("player"), {1, 1, 0}, kNoRotation);
  Run(0.1);
  manager().StartLevel();
  RunTo(player(), 19.5f);
  EXPECT_EQ(player().transform().position().x, 1);
  RunTo(player(), 35);
  EXPECT_NEAR(player().transform().position().x, 0, 0.1);
  manager().LevelEndingComplete();
  Run(2);
  EXPECT_TRUE(Get<engine::Figure>("Player").GetBool("Dance"));
  EXPECT_LT(glm::length(player().velocity), 0.01f);
}

}  // namespace
}  // namespace vaultrix

/*
 * Plays runs over finish lines and ending stairs and checks who wins, how often the win counts and
 * how diamonds are multiplied. The results are read from the shared game data and from the
 * recorded feedback requests. The fixture adds a "step" template, and `kStairs` builds a whole
 * ending from it, with a plain line before the stairs and one that ends the level on the last
 * step.
 */
#include "engine/particles/particle_system.h"
#include "engine/picture/mesh_renderer.h"
#include "race/course_test.h"

namespace vaultrix {
namespace {

class FinishTest : public CourseTest {
 protected:
  FinishTest() {
    // Its trigger lies on top of it.
    Put("templates/step.json", R"({ "components": {
      "EndingStep": {}, "MeshRenderer": { "materials": ["red"] },
      "BoxCollider": [{ "size": [4, 2, 20], "center": [0, -1, 10] },
                      { "size": [4, 1, 19], "center": [0, 0.5, 10.5], "isTrigger": true }] } })");
  }

  // A step's top lies at the height of its own position and is 20 deep. So x2 covers z = 10 to 30,
  // but x3, one unit higher, rises out of it at 20 and reaches 40, where x9 begins. The final line
  // at 45 stands on x9.
  static constexpr std::string_view kStairs = R"(
    { "template": "diamond", "position": [0, 1, 3] },
    { "template": "line", "position": [0, 0, 6] },
    { "components": { "EndingStairs": { "stepsCount": 4, "stepMaterial": "red",
        "lastStepOverrideMaterial": "blue", "colorGradient": [[0, "#000000"], [1, "#00ff00"]] } },
      "children": [
        { "name": "x2", "template": "step", "position": [0, 0, 10], "set": { "EndingStep": { "multiplicator": 2 } } },
        { "name": "x3", "template": "step", "position": [0, 1, 20], "set": { "EndingStep": { "multiplicator": 3 } } },
        { "name": "x9", "template": "step", "position": [0, 1, 40],
          "set": { "EndingStep": { "multiplicator": 9, "isLastStep": true } } },
        { "template": "line", "position": [0, 0, 45], "set": { "Finishline": { "endLevel": true } } }] })";

  Color ColorOf(std::string_view step) {
    return Get<engine::MeshRenderer>(step).sharedMaterial()->color();
  }
};

TEST_F(FinishTest, ThePlayerFirstWinsOnceAndStopsTheOpponent) {
  Play(R"({ "name": "Line", "template": "line", "position": [0, 0, 10],
            "repeat": { "count": 2, "step": [0, 0, 3] } })",
       2);
  RunPast(10);
  EXPECT_TRUE(Get<engine::ParticleSystem>("Line").playing());
  RunPast(15);
  // The lines stand at z = 10 and 13 and the player crosses both. A win counted at each would give
  // 4.
  EXPECT_EQ(data().levelNumber.value(), 3);
  // The "line" template has `endLevel` false, so crossing it wins the race but lets the run go on.
  EXPECT_EQ(data().gameState.value(), GameState::Playing);
  EXPECT_TRUE(bot().dead);
  EXPECT_EQ(Requests("Finish").size(), 1);

  Reload(3);  // The lines of the next level are open again.
  manager().StartLevel();
  RunPast(11);
  EXPECT_EQ(data().levelNumber.value(), 4);
}

TEST_F(FinishTest, TheOpponentFirstKillsThePlayer) {
  Play(R"({ "name": "Line", "template": "line", "position": [0, 0, 20] })", 2);
  // Half a unit before the line, while the player still has almost 20 to run.
  bot().TeleportBotToPos({-1, 1, 19.5f});
  RunToTheEnd();
  EXPECT_TRUE(player().dead);
  EXPECT_EQ(data().failCount.value(), 1);
  EXPECT_EQ(data().levelNumber.value(), 2);
  EXPECT_EQ(Requests("Finish").size(), 1);
  EXPECT_FALSE(Get<engine::ParticleSystem>("Line").playing());
}

TEST_F(FinishTest, AStepEndsTheLevelOfARunnerWithNoTrampolines) {
  Play(kStairs);
  // The gradient goes from black to green over 4 steps, so the first child gets 1/4 green and the
  // second 2/4. The last step takes the override material instead.
  EXPECT_EQ(ColorOf("x2"), (Color{0, 0.25f, 0}));
  EXPECT_EQ(ColorOf("x3"), (Color{0, 0.5f, 0}));
  EXPECT_EQ(ColorOf("x9"), (Color{0, 0, 1}));

  RunPast(8);
  Tap();
  RunToTheEnd();
  // The trigger of x2 starts at 11, one unit into the step, and x3 rises at 20.
  EXPECT_TRUE(PositionOf("Player").z > 11 && PositionOf("Player").z < 19) << "landed on x2";
  EXPECT_FALSE(player().dead);
  // The one diamond at z = 3, doubled by x2.
  EXPECT_EQ(data().diamondsNumber.value(), 2);

  // Whatever carries it on over the end line, the win counts once.
  player().transform().setPosition({0, 2.5f, 45});
  Run(0.5);
  EXPECT_EQ(data().winCount.value(), 1);
  EXPECT_EQ(data().diamondsNumber.value(), 2);
}

TEST_F(FinishTest, ARunnerWithTrampolinesBouncesUpToTheEndLine) {
  Play(kStairs);
  Carry(1);
  RunToTheEnd();
  EXPECT_GT(PositionOf("Player").z, 43);
  EXPECT_TRUE(data().showHoldingInstructions.value());
  EXPECT_EQ(data().winCount.value(), 1);
  // The same single diamond, now multiplied by the 9 of the last step.
  EXPECT_EQ(data().diamondsNumber.value(), 9);
}

}  // namespace
}  // namespace vaultrix

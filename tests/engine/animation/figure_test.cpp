/*
 * Exercises a figure that moves its child joints by following a small state machine loaded from
 * JSON. Tests set parameters, advance time, and compare the state and the joints' local positions
 * with values worked out from the offsets, which are added to each joint's resting position.
 */
#include "engine/animation/figure.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace engine {
namespace {

class FigureTest : public testing::Test {
 protected:
  // The last transition names no source state, and its blend of 0 switches at once.
  void SetUp() override {
    test.Put("assets/moves.json", R"({ "moves": { "type": "Moves",
      "states": {
        "Idle": {},
        "Walk": { "length": 4, "pace": "Speed", "joints": {
          "Left": { "offset": [[0, [1, 0, 1]], [0.5, [1, 0, -1]]] },
          "Right": { "mirror": "Left", "shift": 0.5 } } },
        "Fall": { "loop": false, "joints": { "Left": { "offset": [[0, [0, -2, 0]]] } } },
        "Lie": {} },
      "transitions": [
        { "from": ["Fall", "Lie"], "to": "Lie", "atEnd": true },
        { "from": ["Idle", "Walk"], "to": "Fall", "when": { "Hurt": true }, "blend": 0.5 },
        { "to": "Walk", "when": { "Hurt": false, "Speed": { "above": 0.5 } }, "blend": 0 } ] } })");
    test.Open(R"([{ "name": "Doll", "components": { "Figure": { "moves": "moves" } },
      "children": [{ "name": "Left", "position": [0, 5, 0] }, { "name": "Right" }] }])");
  }

  Figure& figure() { return test.Get<Figure>("Doll"); }
  Vector3 Place(std::string_view joint) { return test.Object(joint).transform().localPosition(); }

  tests::TestEngine test;
};

TEST_F(FigureTest, APacedLoopKeepsStepWithItsParameterAndMirrorsTheOtherSide) {
  figure().SetFloat("Speed", 0.49f);
  test.Run(1);
  EXPECT_EQ(figure().state(), "Idle");

  figure().SetFloat("Speed", 2);
  // 5 seconds at pace 2 over a length of 4 give 2.5 cycles, so Left is at its 0.5 key: (0, 5, 0)
  // plus (1, 0, -1). Right, shifted by half, is at key 0 with x mirrored.
  test.Run(5);  // Two and a half cycles.
  EXPECT_LT(glm::distance(Place("Left"), Vector3(1, 5, -1)), 0.01f);
  EXPECT_LT(glm::distance(Place("Right"), Vector3(-1, 0, 1)), 0.01f);
}

TEST_F(FigureTest, BlendsIntoAStateAndLeavesItAtItsEnd) {
  figure().SetBool("Hurt", true);
  // Halfway through the 0.5 blend, half of the -2 offset applies: 5 - 1 = 4. Later the full offset
  // gives 3.
  test.RunFrames(15);
  EXPECT_NEAR(Place("Left").y, 4, 0.01f);
  test.RunFrames(40);
  EXPECT_EQ(figure().state(), "Fall");
  EXPECT_NEAR(Place("Left").y, 3, 0.01f);
  // Lie moves no joint, so Left returns to its resting height of 5.
  test.Run(0.5);
  EXPECT_EQ(figure().state(), "Lie");
  EXPECT_NEAR(Place("Left").y, 5, 0.01f);
}

TEST(Moves, ATransitionToAnUnknownStateIsAContentError) {
  tests::TestEngine test;
  test.Put("assets/moves.json", R"({ "moves": { "type": "Moves", "states": { "Idle": {} },
                                                "transitions": [{ "to": "Fly" }] } })");
  EXPECT_THAT([&] { test.Open("[]"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("Fly")));
}

}  // namespace
}  // namespace engine

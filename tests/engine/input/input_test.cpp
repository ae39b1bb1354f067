/*
 * Feeds raw finger events into the input and checks what frames make of them. Events queue up
 * until a frame begins, which takes as many as it can without giving one finger two phases. The
 * last test runs a whole engine to see the mouse that is derived from touches.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace engine {
namespace {

/// The touches of each frame until nothing is left to tell: "0B 1B|0E 1S|".
std::string Frames(Input& input) {
  std::string told;
  // Runs at least once, so a frame without touches still yields "|".
  do {
    input.BeginFrame();
    for (const Touch& touch : input.touches()) {
      if (&touch != &input.touches().front()) told += ' ';
      // The letters follow the numeric order of TouchPhase, so reordering that enum breaks this.
      told += std::to_string(touch.finger) + "BMSEC"[static_cast<int>(touch.phase)];
    }
    told += '|';
  } while (input.pending());
  return told;
}

TEST(Input, TapsWithinOneFrameEachArriveAsBeganThenEnded) {
  Input input;
  for (const int finger : {0, 0, 1}) {
    input.Press(finger, {1, 1});
    input.Release(finger, {1, 1});
  }
  EXPECT_EQ(Frames(input), "0B|0E|0B|0E|1B|1E|");
  EXPECT_EQ(Frames(input), "|");
}

TEST(Input, FingersKeepTheirOrderAndSumTheirMovement) {
  Input input;
  // Finger 7 is not down, so its move is dropped, as is the second press of finger 4 below.
  input.Move(7, {5, 5});
  input.Press(4, {10, 10});
  input.Press(4, {99, 99});
  input.Press(2, {50, 50});
  EXPECT_EQ(Frames(input), "4B 2B|");

  input.Move(4, {12, 10});
  input.Move(4, {15, 7});
  EXPECT_EQ(Frames(input), "4M 2S|");
  // Movement sums over the frame: (2, 0) + (3, -3) = (5, -3).
  EXPECT_EQ(input.touches()[0].movement, Vector2(5, -3));

  input.Cancel(2, {50, 50});
  EXPECT_EQ(Frames(input), "4S 2C|");
  EXPECT_EQ(input.touches()[0].movement, Vector2(0));
}

TEST(Input, TheMouseFollowsTheFirstFingerAndLosingFocusLiftsIt) {
  tests::TestEngine test;
  test.Open("[]");
  const Mouse& mouse = test->input().mouse();
  test->input().Press(0, {30, 40});
  test.RunFrames(1);
  EXPECT_TRUE(mouse.pressed && mouse.held && !mouse.released);
  test.RunFrames(1);
  EXPECT_TRUE(!mouse.pressed && mouse.held);

  // No release was sent; the touch ends by itself, at its last position.
  test->setFocused(false);
  test.RunFrames(1);
  EXPECT_TRUE(mouse.released && !mouse.held);
  EXPECT_EQ(test->input().touches().at(0).phase, TouchPhase::Ended);
  EXPECT_EQ(mouse.position, Vector2(30, 40));
}

}  // namespace
}  // namespace engine

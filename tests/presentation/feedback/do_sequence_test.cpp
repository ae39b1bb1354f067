/*
 * Plays short tween sequences on an object named Mover and reads its transform after a set stretch
 * of simulated time. Three tests share one two-step sequence and differ in the setting that starts
 * it; the last opens a new scene for each kind of step. The game and its frame rate come from
 * FeedbackTest.
 */
#include "presentation/feedback/do_sequence.h"

#include <functional>

#include "feedback_fixture.h"

namespace vaultrix {
namespace {

class DOSequenceTest : public FeedbackTest {
 protected:
  /// An object, rolled a quarter turn, that moves 4 units along its own up in a second and waits.
  void OpenMover(std::string_view settings) {
    // Turning -90 degrees about z lays the object's own up along world x, which is why the tests
    // read x.
    game.Open(fmt::format(R"([{{"name": "Mover", "position": [10, 0, 0], "rotation": [0, 0, -90],
      "components": {{"DOSequence": {{{}, "sequence": [
        {{"value": [0, 4, 0], "duration": 1, "ease": "Linear"}},
        {{"type": "Wait", "duration": 0.5, "delay": 9}}]}}}}}}])",
                          settings));
  }
  float XAfter(double seconds) {
    game.Run(seconds);
    return game.Object("Mover").transform().position().x;
  }

  // At 4 units a second and 64 frames a second a frame moves 0.0625, so this allows a little over
  // two frames of drift.
  static constexpr float kOneStep = 0.15f;
};

TEST_F(DOSequenceTest, WaitsForTheLevelThenGoesToAndFroInItsOwnAxes) {
  OpenMover(R"("playOnStart": true)");
  EXPECT_EQ(XAfter(1), 10);
  data().gameState.setValue(GameState::Playing);
  // Each entry is half a second: out to 14, a wait of 0.5 on the way out and again on the way
  // back, then 10 and out once more. The wait's delay of 9 adds nothing.
  for (const float x : {12.f, 14.f, 14.f, 14.f, 12.f, 10.f, 12.f}) {
    EXPECT_NEAR(XAfter(0.5), x, kOneStep);
  }
}

TEST_F(DOSequenceTest, ADelayReplacesTheWaitForTheLevel) {
  OpenMover(R"("playOnStart": true, "StartDelay": 0.5)");
  EXPECT_EQ(XAfter(0.5), 10);
  EXPECT_NEAR(XAfter(0.5), 12, kOneStep);
}

TEST_F(DOSequenceTest, StopsWhereItIsAndPlaysAgainFromItsFirstPose) {
  OpenMover(R"("playOnEnable": true)");
  const float stoppedAt = XAfter(0.75);
  game.Object("Mover").setActive(false);
  EXPECT_EQ(XAfter(1), stoppedAt);
  game.Object("Mover").setActive(true);
  // A quarter second from the first pose gives 10 + 1 = 11; carrying on from about 13 would give
  // about 14.
  EXPECT_NEAR(XAfter(0.25), 11, kOneStep);
}

TEST_F(DOSequenceTest, EachKindOfStepTurnsScalesOrShakesHalfwayInHalfItsTime) {
  // A full turn ends in the pose it began with, so halfway it has to face backwards.
  const struct {
    const char* step;
    std::function<bool(const Transform&)> halfway;
  } cases[] = {
      {R"("type": "Rotate", "value": [0, 360, 0], "ease": "Linear")",
       [](const Transform& mover) { return glm::distance(mover.forward(), -kForward) < 1e-3f; }},
      {R"("type": "Scale", "value": [2, 2, 2], "isRelative": false, "ease": "Linear")",
       [](const Transform& mover) {
         // With isRelative false, 2 is the scale to reach, and halfway from 1 to 2 is 1.5.
         return glm::distance(mover.localScale(), Vector3(1.5f)) < 1e-3f;
       }},
      {R"("type": "ShakePosition", "value": [1, 0, 0])",
       [](const Transform& mover) {
         // How far a shake has moved it at this moment is left open; it just has to stay on the x
         // axis.
         const Vector3 at = mover.position();
         return at.x != 0 && at.y == 0 && at.z == 0;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    game.Open(fmt::format(R"([{{"name": "Mover", "components": {{"DOSequence": {{
      "playOnEnable": true, "sequence": [{{{}, "duration": 1}}]}}}}}}])",
                          c.step));
    game.Run(0.5);
    EXPECT_TRUE(c.halfway(game.Object("Mover").transform()));
  }
}

}  // namespace
}  // namespace vaultrix

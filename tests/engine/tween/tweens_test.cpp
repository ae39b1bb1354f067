/*
 * Tests tweens from their start to their end by running a small scene for exact times and looking
 * at what they changed. The fixture opens a Box inside a Parent and a separate Owner, so that a
 * tween can lose its target or its owner. Most tests animate the fixture's value through CountTo
 * or move the Box, and record callbacks through Note to check their order and number. The last
 * tests cover the text effect and the component that plays tweens set up in content.
 */
#include "engine/tween/tweens.h"

#include <gmock/gmock.h>

#include "engine/tween/tween_animation.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Allows for rounding and prints the actual coordinates when a match fails.
MATCHER_P(IsAt, expected, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return glm::distance(arg, expected) < 1e-3f;
}

class TweensTest : public testing::Test {
 protected:
  TweensTest() {
    game.framesPerSecond = 16;  // So that times are exact in binary.
    game.Open(R"([{"name": "Parent", "children": [{"name": "Box"}]}, {"name": "Owner"}])");
    game.RunFrames(1);
  }

  Tweens& tweens() { return game->tweens(); }
  Transform& box() { return game.Object("Box").transform(); }
  // Linear and one second long, so the progress of value equals the time run; tests rely on this
  // in their expected numbers.
  Tween CountTo(float to) { return tweens().Variable(box(), value, to, 1).Ease(Easing::Linear); }
  // The callback holds its own copy of the text, as it runs long after Note has returned.
  auto Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  tests::TestEngine game;
  float value = 0;
  std::vector<std::string> notes;
};

TEST_F(TweensTest, ReadsItsStartAfterTheDelayEasesOutAndEndsExactly) {
  tweens()
      .Variable(box(), value, 0.1f, 1)
      .Delay(0.5f)
      .Id("a")
      .OnStart(Note("start"))
      .OnComplete([&] { notes.push_back(tweens().IsRunning("a") ? "still running" : "over"); });
  game.Run(0.25);
  // Changed during the delay: the tween must start from 4.1, not from the 0 it was created with.
  value = 4.1f;
  EXPECT_THAT(notes, ElementsAre());
  game.Run(0.75);
  // One second less the delay is half the tween, which the default easing turns into 0.75: 4.1 - 4
  // × 0.75 = 1.1.
  EXPECT_FLOAT_EQ(value, 1.1f);
  game.Run(0.5);
  // Compared exactly, as the end value must be set as given and not computed with rounding. When
  // OnComplete ran, the id no longer counted as running.
  EXPECT_EQ(value, 0.1f);
  EXPECT_THAT(notes, ElementsAre("start", "over"));
  EXPECT_EQ(tweens().count(), 0);
}

TEST_F(TweensTest, EachPhaseKeepsItsOwnTime) {
  const struct {
    TweenPhase phase;
    bool unscaled;
    float expected;
  } cases[] = {{TweenPhase::Frame, false, 0.25f}, {TweenPhase::Frame, true, 0.5f},
               {TweenPhase::Late, false, 0.25f},  {TweenPhase::Fixed, false, 0.25f},
               {TweenPhase::Fixed, true, 0.5f},   {TweenPhase::Manual, false, 0.75f}};
  // At half speed, 0.5 seconds bring scaled tweens 0.25 and unscaled ones 0.5.
  game->time().setTimeScale(0.5f);
  for (const auto& c : cases) {
    value = 0;
    const Tween tween = CountTo(1).Phase(c.phase).Unscaled(c.unscaled);
    game.Run(0.5);
    // Called in every case, so it also shows that only the Manual tween listens to it; that one
    // gets its 0.75 from here and nothing from Run.
    tweens().AdvanceManual(0.75f);
    EXPECT_NEAR(value, c.expected, 0.041f) << NameOf(c.phase) << c.unscaled;
    // Without this the tween would go on writing to value during the next case.
    tween.Stop();
  }
}

TEST_F(TweensTest, LoopsGoOnByTheirMode) {
  const struct {
    LoopMode mode;
    float inSecondLoop, atEnd;
  } cases[] = {
      {LoopMode::Restart, 11, 14}, {LoopMode::Yoyo, 13, 10}, {LoopMode::Incremental, 15, 26}};
  for (const auto& c : cases) {
    value = 10;
    // Relative to 10, a loop runs to 14. A quarter into the second loop, Restart is at 11, Yoyo on
    // its way back at 13 and Incremental at 14 + 1 = 15. Four loops end at 14, back at 10, and at
    // 10 + 4 × 4 = 26.
    const Tween tween = CountTo(4).Relative().Loops(4, c.mode);
    game.Run(1.25);
    EXPECT_FLOAT_EQ(value, c.inSecondLoop) << NameOf(c.mode);
    tween.Complete();
    EXPECT_FLOAT_EQ(value, c.atEnd) << NameOf(c.mode);
  }
}

TEST_F(TweensTest, UndoGoesBackPastEveryLoop) {
  for (const LoopMode mode : {LoopMode::Restart, LoopMode::Yoyo, LoopMode::Incremental}) {
    value = 10;
    const Tween tween = CountTo(4).Relative().Loops(kForever, mode);
    game.Run(3.25);
    // Undone in the fourth loop, where Incremental already starts from 22; the first start counts,
    // not that of the current loop. The extra frame shows that nothing moves value afterwards.
    tween.Undo();
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(value, 10) << NameOf(mode);
  }
}

TEST_F(TweensTest, EndlessLoopsOfNoLengthDoNotHang) {
  // Counting loops one by one would never end for 0 seconds, and would take over 60 billion steps
  // per frame of 1/16 second for 1e-12.
  for (const float seconds : {0.f, 1e-12f})
    tweens().Scale(box(), Vector3(2), seconds).Loops(kForever);
  game.RunFrames(2);
  EXPECT_EQ(tweens().count(), 2);
}

TEST_F(TweensTest, CompletingAnIdEndsItsTweensThenStopsWhatTheyStarted) {
  float endless = 0;
  // An endless tween has no end to jump to, so Complete stops it where it is, at 0.75 after half
  // its time, and OnComplete stays silent.
  tweens().Variable(box(), endless, 1, 1).Loops(kForever).Id("a").OnComplete(Note("endless"));
  tweens().After(box(), 1, Note("other id")).Id("b");
  game.Run(0.5);
  // Still waiting in its delay, yet Complete must take it to 3.
  CountTo(3).Delay(5).Id("a");
  // Complete runs this callback at once, which starts another tween with the same id. That one
  // must be stopped and not completed, or value would become 100.
  tweens().After(box(), 9, [&] { CountTo(100).Id("a").OnComplete(Note("follower")); }).Id("a");

  tweens().Complete("a");
  EXPECT_EQ(value, 3);
  EXPECT_FALSE(tweens().IsRunning("a"));
  game.Run(2);
  EXPECT_EQ(value, 3);
  EXPECT_FLOAT_EQ(endless, 0.75f);
  EXPECT_THAT(notes, ElementsAre("other id"));
}

TEST_F(TweensTest, CallbacksMayStartAndEndTweens) {
  tweens().After(box(), 0, [&] {
    // Ends the tween whose callback is running as well as the CountTo below, before that one has
    // changed value.
    tweens().Stop(box());
    // Many new tweens make the storage grow while it is being walked. They wait for a later frame,
    // so value is still 0 after the first.
    for (int i = 0; i < 1000; ++i) tweens().After(box(), 0, [&] { ++value; });
  });
  CountTo(-50).OnComplete(Note("stopped"));
  Transform& other = game.Object("Owner").transform();
  tweens()
      .Scale(other, Vector3(5), 1)
      .OnStart([&] { tweens().Complete(other); })
      .OnComplete(Note("completed once"));

  game.RunFrames(1);
  EXPECT_EQ(value, 0);
  game.Run(2);
  EXPECT_EQ(value, 1000);
  EXPECT_THAT(other.localScale(), IsAt(Vector3(5)));
  EXPECT_THAT(notes, ElementsAre("completed once"));
}

TEST_F(TweensTest, EndsWithItsTargetOrOwner) {
  // The target, Box, lives on here; losing the owner alone ends the tween, without OnComplete.
  CountTo(1).OwnedBy(game.Object("Owner")).OnComplete(Note("owned"));
  game.Object("Owner").Destroy();
  game.Run(0.5);
  EXPECT_LT(value, 0.1f);

  const Tween move = tweens().Move(box(), kUp, 1).Id("a").OnComplete(Note("targeted"));
  // Destroying the parent takes Box with it. The handle then tests false, and completing the id
  // finds nothing to call.
  game.Object("Parent").Destroy();
  game.RunFrames(1);
  EXPECT_FALSE(move);
  EXPECT_EQ(tweens().count(), 0);
  tweens().Complete("a");
  game.Run(1);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweensTest, AnExceptionEndsOnlyItsTween) {
  // Throws each time it is called, so a single error after a whole second means that the tween was
  // ended at the first one.
  tweens().Between(box(), 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
  CountTo(1);
  game.Run(1);
  EXPECT_EQ(value, 1);
  EXPECT_THAT(game.errors, ElementsAre("broken"));
}

TEST_F(TweensTest, SequenceStepsFollowEachOtherInEveryLoopMode) {
  const struct {
    LoopMode mode;
    Vector3 halfASecondIntoSecondLoop, atEnd;
  } cases[] = {{LoopMode::Restart, {2, 0, 0}, {4, 2, 0}},
               {LoopMode::Yoyo, {4, 1, 0}, {0, 0, 0}},
               {LoopMode::Incremental, {6, 2, 0}, {8, 4, 0}}};
  for (const auto& c : cases) {
    box().setPosition(Vector3(0));
    // One pass takes three seconds: a move, a second of delay, and a relative move. At 1.75 the
    // box waits at (4, 0, 0), and at 3.5 it is half a second into the second pass. Yoyo then plays
    // the last move backwards, from y 2 to 1, while Incremental starts from (4, 2, 0) and reaches
    // x 6.
    const Tween sequence =
        tweens()
            .MakeSequence(box())
            .Append(tweens().Move(box(), {4, 0, 0}, 1).Ease(Easing::Linear))
            .Append(tweens().Move(box(), {0, 2, 0}, 1).Ease(Easing::Linear).Relative().Delay(1))
            .Loops(2, c.mode);
    // The steps belong to the sequence and no longer count as tweens of their own.
    EXPECT_EQ(tweens().count(), 1);
    game.Run(1.75);
    EXPECT_THAT(box().position(), IsAt(Vector3(4, 0, 0)));
    game.Run(1.75);
    EXPECT_THAT(box().position(), IsAt(c.halfASecondIntoSecondLoop)) << NameOf(c.mode);
    sequence.Complete();
    EXPECT_THAT(box().position(), IsAt(c.atEnd)) << NameOf(c.mode);
  }
}

TEST_F(TweensTest, SingleAxisMovesLeaveTheOtherAxesAlone) {
  game.Object("Parent").transform().setPosition({10, 10, 0});
  // World X 13 is local 3 under a parent at 10. Both tweens run together, and the Y move ends
  // first, so the longer one must not write back an old Y.
  tweens().Move(box(), Axis::X, 13, 1);
  tweens().LocalMove(box(), Axis::Y, 4, 0.5f);
  game.Run(1);
  EXPECT_THAT(box().localPosition(), IsAt(Vector3(3, 4, 0)));
}

TEST_F(TweensTest, RotateTakesTheShortWayWhileSpinAndTurnGoRound) {
  box().setRotation(FromEuler({0, 270, 0}));
  // From 270 to 30 degrees the short way is 120 degrees up through 360; three quarters of it are
  // 90, which makes the box face forward.
  tweens().LocalRotate(box(), {0, 30, 0}, 1).Ease(Easing::Linear);
  game.Run(0.75);
  EXPECT_THAT(box().forward(), IsAt(kForward));
  tweens().Complete(box());

  const Vector3 facing = box().forward();
  tweens().Spin(box(), kRight, 360, 1).Ease(Easing::Linear);
  game.Run(0.25);
  // The box faces 30 degrees aside, yet its up reaches kForward exactly, so the spin goes round
  // the world's right axis and not the box's own.
  EXPECT_THAT(box().up(), IsAt(kForward));
  game.Run(0.75);
  EXPECT_THAT(box().forward(), IsAt(facing));

  box().setRotation(kNoRotation);
  // One and a half turns of 180 degrees are 270, which a blend towards a fixed rotation could not
  // show; forward then points up.
  tweens().Turn(box(), {180, 0, 0}, 1).Ease(Easing::Linear).Loops(2, LoopMode::Incremental);
  game.Run(1.5);
  EXPECT_THAT(box().forward(), IsAt(kUp));
}

TEST_F(TweensTest, PunchAndShakeSwingBothWaysWithinBoundsAndComeBack) {
  // Short frames are needed to catch the swings close to their peaks.
  game.framesPerSecond = 200;
  box().setLocalPosition({5, 5, 5});
  tweens().PunchScale(box(), {0.5f, 0, 0}, 1);
  tweens().ShakePosition(box(), {1, 2, 0}, 1);
  Vector3 low{5}, high{5};
  float thinnest = 1, widest = 1;
  while (tweens().count() > 0) {
    game.RunFrames(1);
    low = glm::min(low, box().localPosition());
    high = glm::max(high, box().localPosition());
    thinnest = std::min(thinnest, box().localScale().x);
    widest = std::max(widest, box().localScale().x);
  }
  EXPECT_NEAR(widest, 1.5f, 0.01f);
  EXPECT_NEAR(thinnest, 0.55f, 0.01f);
  // A shake of 1 on x must stay within 4 to 6 and still pass 4.8 and 5.2, so it may neither
  // overshoot nor hardly move. On y, the strength is 2; on z it is 0, so nothing moves.
  EXPECT_TRUE(low.x >= 4 && low.x < 4.8f && high.x <= 6 && high.x > 5.2f);
  EXPECT_TRUE(low.y >= 3 && low.y < 4.6f && high.y <= 7 && high.y > 5.4f);
  EXPECT_EQ(low.z, high.z);
  // Exact again: repeated shakes would otherwise push the object away bit by bit.
  EXPECT_EQ(box().localPosition(), Vector3(5));
  EXPECT_EQ(box().localScale(), Vector3(1));
}

TEST(TextTween, WritesOverTheOldTextWithoutCuttingCharactersOrTags) {
  EXPECT_EQ(WriteOver("1234", "abcd", 0), "1234");
  // Half of "abcd" covers the first two characters and the rest of the old text stays. At the end,
  // any longer old text must be gone, as in the next check.
  EXPECT_EQ(WriteOver("1234", "abcd", 0.5f), "ab34");
  EXPECT_EQ(WriteOver("123456", "ab", 1), "ab");
  // Only é and à count as characters, so half the text is é with both its tags, although é takes
  // two bytes.
  EXPECT_EQ(WriteOver("", "<b>é</b>à", 0.5f), "<b>é</b>");
  EXPECT_EQ(WriteOver("old", "", 1), "");
}

TEST(TweenAnimation, PlaysWhileEnabledOrWhenAskedAndDoesNotDrift) {
  tests::TestEngine game;
  game.framesPerSecond = 16;
  game.Open(R"([
    {"name": "Bob", "components": {"TransformAnimation":
      {"to": [0, 2, 0], "relative": true, "ease": "Linear", "loops": -1, "loopMode": "Yoyo"}}},
    {"name": "Tilt", "components": {"TransformAnimation":
      {"kind": "Rotate", "from": [0, -10, 0], "to": [0, 10, 0], "ease": "Linear", "autoPlay": false,
       "onComplete": [{"target": "Bob", "call": "Object.SetActive", "argument": false}]}}}])");
  Transform& bob = game.Object("Bob").transform();
  Transform& tilt = game.Object("Tilt").transform();
  // Bob rises by 2 in a second and then returns: a quarter into the way back he is at 2 - 0.5 =
  // 1.5. Tilt has autoPlay off and hasn't moved.
  game.Run(1.25);
  EXPECT_THAT(bob.position(), IsAt(Vector3(0, 1.5f, 0)));
  EXPECT_THAT(tilt.forward(), IsAt(kForward));

  game.Get<TweenAnimation>("Tilt").Play();
  // Halfway from -10 to 10 degrees, Tilt faces straight forward.
  game.Run(0.5);
  EXPECT_THAT(tilt.forward(), IsAt(kForward));
  // Tilt ends during this second and its onComplete switches Bob off in mid-air. Bob must return
  // to where he began, or each switch would shift his relative movement.
  game.Run(1);
  EXPECT_NEAR(ToEuler(tilt.rotation()).y, 10, 1e-3f);
  EXPECT_THAT(bob.position(), IsAt(Vector3(0)));
  EXPECT_EQ(game->tweens().count(), 0);
}

}  // namespace
}  // namespace engine

/*
 * Feeds raw presses, moves, releases and cancels to the input and checks what TouchManager
 * publishes in the shared data, and in which order its events come. Begin opens a scene with just
 * that manager and has to come first, since it sets the options that the game is opened with.
 * Touches take effect as frames run.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "race/touch_manager.h"
#include "race/types.h"
#include "support/game/test_game.h"

namespace vaultrix {
namespace {

using testing::ElementsAre;

class TouchTest : public tests::GameTest {
 protected:
  // The screen is 200 by 400, so a viewport position is x / 200 and y / 400: (50, 100) becomes
  // (0.25, 0.25).
  void Begin(bool inEditor) {
    options.inEditor = inEditor;
    options.screenSize = {200, 400};
    Register(RegisterRaceTypes);
    Open(R"([{ "name": "Touch", "components": { "TouchManager": {} } }])");
    Record({"onTouchBegan", "onTouchMoved", "onTouchEnded"});
    // The runner's listeners rely on this.
    for (auto* event : {&data().onTouchBegan, &data().onTouchEnded}) {
      // So touchDown may change to false only after the listeners of onTouchEnded have run.
      event->BindListener({&data(), [this] { EXPECT_TRUE(data().touchDown.value()); }});
    }
  }
  engine::Input& input() { return engine().input(); }
};

TEST_F(TouchTest, PublishesTheFirstFingerAndOnlyTheReleaseOfASecond) {
  Begin(false);
  input().Press(0, {50, 100});
  RunFrames(1);
  input().Move(0, {100, 100});
  RunFrames(1);
  EXPECT_EQ(data().touchInitialPositionViewport.value(), Vector2(0.25f, 0.25f));
  EXPECT_EQ(data().touchPositionScreen.value(), Vector2(100, 100));
  // The move of 50 pixels is given as a share of the width, 50 / 200.
  EXPECT_EQ(data().touchDeltaPosition.value(), Vector2(0.25f, 0));
  Get<TouchManager>("Touch").ResetInitialPosition();
  EXPECT_EQ(data().touchInitialPositionViewport.value(), Vector2(0.5f, 0.25f));

  input().Press(1, {9, 9});
  input().Release(1, {9, 9});
  RunFrames(3);
  EXPECT_TRUE(data().touchDown.value());
  EXPECT_EQ(data().touchDeltaPosition.value(), Vector2(0));

  input().Release(0, {100, 100});
  RunFrames(2);
  EXPECT_FALSE(data().touchDown.value());
  EXPECT_EQ(data().touchPositionViewport.value(), Vector2(0));
  // The first onTouchEnded is the second finger's, whose press went unreported and whose release
  // left touchDown set.
  EXPECT_THAT(events, ElementsAre("onTouchBegan", "onTouchMoved", "onTouchEnded", "onTouchEnded"));
}

TEST_F(TouchTest, ACancelledTouchChangesNothingUntilTheManagerGoes) {
  Begin(false);
  input().Press(0, {50, 100});
  input().Cancel(0, {50, 100});
  RunFrames(3);
  EXPECT_THAT(events, ElementsAre("onTouchBegan"));
  EXPECT_TRUE(data().touchDown.value());

  // Destroying the manager clears touchDown and the viewport position, but the last screen
  // position stays.
  Object("Touch").Destroy();
  RunFrames(1);
  EXPECT_FALSE(data().touchDown.value());
  EXPECT_EQ(data().touchPositionViewport.value(), Vector2(0));
  EXPECT_EQ(data().touchPositionScreen.value(), Vector2(50, 100));
}

TEST_F(TouchTest, TheEditorsMouseIsKeptOnTheScreen) {
  Begin(true);
  input().Press(0, {-50, 100});
  RunFrames(2);
  // Where the touch began is kept as it was, -50 / 200, while the current position is held at the
  // edge.
  EXPECT_EQ(data().touchInitialPositionViewport.value(), Vector2(-0.25f, 0.25f));
  EXPECT_EQ(data().touchPositionViewport.value(), Vector2(0, 0.25f));
  EXPECT_EQ(data().touchPositionScreen.value(), Vector2(0, 100));
  input().Release(0, {-50, 100});
  RunFrames(1);
  EXPECT_FALSE(data().touchDown.value());
  EXPECT_THAT(events, ElementsAre("onTouchMoved", "onTouchBegan", "onTouchEnded"));
}

}  // namespace
}  // namespace vaultrix

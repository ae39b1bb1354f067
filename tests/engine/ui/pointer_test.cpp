/*
 * Tests which touches reach a button and which of them become clicks. Input is queued by finger,
 * handled as frames run, and recorded by Listening next to the Button, so a test can compare the
 * handler calls with the clicks counted on the button. The inspection functions must agree with
 * this: what they list as visible or reachable is what a touch could hit.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/inspection.h"
#include "engine/ui/interface.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of the 540 by 960 screen. The 200-unit button covers x from 170 to 370 and y from 380
// to 580, so kOff misses it.
constexpr Vector2 kOn{270, 480};
constexpr Vector2 kOff{20, 20};

class Listening final : public Component, public PointerHandler {
 public:
  void OnPointerDown() override { heard += "down "; }
  void OnPointerUp() override { heard += "up "; }
  void OnPointerLeave() override { heard += "leave "; }
  void OnPointerClick() override { heard += "click "; }

  std::string heard;
};

class Pointer : public tests::Screen {
 protected:
  /// A button in the middle of the screen, with `above` on top of it.
  void OpenButton(std::string_view above = "{}") {
    Register([](TypeRegistry& types) { types.Add<Listening>(); });
    OpenCanvas(fmt::format(R"([{{"name": "Go", "components":
        {{"Rect": {{"size": 200}}, "Button": {{}}, "Listening": {{}}}}}}, {}])",
                           above));
    Button& button = Get<Button>("Go");
    // Counts separately from Listening, as a button that is switched off still hears the pointer
    // but must not act.
    button.clicked().Bind({&button, [this] { ++clicks; }});
  }
  // Runs frames until the queued input is used up, then hands over the record and empties it, so
  // each check sees only what came since the last.
  std::string Heard() {
    while (engine().input().pending()) RunFrames(1);
    return std::exchange(Get<Listening>("Go").heard, {});
  }

  int clicks = 0;
};

TEST_F(Pointer, OnlyAPressAndReleaseOfOneFingerOnTheButtonClicks) {
  OpenButton();
  Input& input = engine().input();
  Tap(kOn);
  EXPECT_EQ(Heard(), "down up click ");

  input.Press(0, kOn);
  RunFrames(1);
  // Leaving the button while holding it gives up the click; the release is still reported, so each
  // down gets its up.
  input.Move(0, kOff);
  RunFrames(1);
  input.Release(0, kOff);
  EXPECT_EQ(Heard(), "down leave up ");

  // A press that began elsewhere doesn't belong to the button, even if it is released there.
  input.Press(0, kOff);
  input.Release(0, kOn);
  EXPECT_EQ(Heard(), "");

  input.Press(0, kOn);
  // A second finger is ignored while the first holds the button, and cancelling the first gives an
  // up without a click.
  input.Press(1, kOn);
  input.Release(1, kOn);
  input.Cancel(0, kOn);
  EXPECT_EQ(Heard(), "down up ");

  input.Press(0, kOn);
  RunFrames(1);
  engine().setFocused(false);
  EXPECT_EQ(Heard(), "down up ") << "a call that comes in buys nothing";
  // Only the plain tap at the start has counted.
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, GroupsSwitchButtonsOffOrLetTouchesThrough) {
  OpenButton();
  CanvasGroup& group = Get<CanvasGroup>("Canvas");
  // Still blocks the pointer, so the handler hears a full click while the button itself stays
  // silent.
  group.interactable = false;
  Tap(kOn);
  EXPECT_EQ(Heard(), "down up click ");
  EXPECT_THAT(ReachableButtons(engine()), IsEmpty());

  group.interactable = true;
  // Now the touch passes through and not even the handler hears it.
  group.blocksPointer = false;
  Tap(kOn);
  EXPECT_EQ(Heard(), "");
  EXPECT_THAT(ReachableButtons(engine()), IsEmpty());
  EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, APartlyCoveredButtonIsReachedWhereItShows) {
  OpenButton(
      R"({"name": "Cover", "components": {"Rect": {"size": 150}, "Image": {"blocksPointer": true}}})");
  Tap(kOn);
  EXPECT_EQ(clicks, 0);
  // Cover is 150 wide over a button of 200, which leaves a rim of 25 on each side. The middle is
  // covered, so the reported point must lie on this rim.
  Tap(ReachableButtons(engine()).at(0).point);
  EXPECT_EQ(clicks, 1);

  // At twice its size, 300, Cover hides the rim as well.
  Object("Cover").transform().setLocalScale(Vector3(2));
  EXPECT_THAT(ReachableButtons(engine()), IsEmpty());
}

TEST_F(Pointer, AButtonMayGoWhileItIsHeld) {
  OpenButton();
  engine().input().Press(0, kOn);
  RunFrames(1);
  // The finger is still down, so the release must cope with a target that no longer exists.
  Object("Go").Destroy();
  RunFrames(1);
  engine().input().Release(0, kOn);
  RunFrames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Pointer, WhatIsCoveredClippedFadedOrOffScreenIsNeitherListedNorTouched) {
  Put("templates/sign.json",
      R"({"components": {"Rect": {"size": 40}, "Label": {"text": "hidden"}, "Button": {}}})");
  // Later objects are drawn over earlier ones, so the image hides the first label. The clip shows
  // x from 220 to 320, while its second sign begins at 350. The others are transparent, scaled to
  // nothing, inactive, or at y 1080, above the top edge at 960.
  OpenCanvas(R"([
    {"components": {"Rect": {}, "Label": {"text": "covered"}}},
    {"components": {"Rect": {"anchor": "Fill"}, "Image": {}}},
    {"components": {"Rect": {"size": 100}, "Clip": {}}, "children": [
      {"template": "sign", "name": "Seen", "set": {"Label": {"text": "<b>1 < 2</b>"}}},
      {"template": "sign", "position": [100, 0, 0]}]},
    {"template": "sign", "position": [0, 100, 0], "components": {"CanvasGroup": {"alpha": 0}}},
    {"template": "sign", "position": [0, 200, 0], "scale": 0},
    {"template": "sign", "position": [0, 300, 0], "active": false},
    {"template": "sign", "position": [0, 600, 0]}])");
  // The tags are left out of the text, but a "<" that opens no tag stays.
  EXPECT_THAT(VisibleTexts(engine()), ElementsAre("1 < 2"));
  EXPECT_THAT(ReachableButtons(engine()),
              ElementsAre(testing::Field(&ReachableButton::name, "Seen")));
  // The middle of the clipped sign: no touch may find it there.
  EXPECT_EQ(engine().ui().ObjectAt({370, 480}), nullptr);
}

}  // namespace
}  // namespace engine

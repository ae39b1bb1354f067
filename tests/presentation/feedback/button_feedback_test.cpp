/*
 * Checks how a button's front, shadow, scale and colours follow the finger and its usable state.
 * The fixture opens a canvas with one button and passes pointer events straight to its feedback.
 * After changing `interactable`, a test has to call SetParts for the look to follow. Movements
 * take time, so results are read after a quarter of a second.
 */
#include "presentation/feedback/button_feedback.h"

#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "feedback_fixture.h"

namespace vaultrix {
namespace {

class ButtonFeedbackTest : public FeedbackTest {
 protected:
  ButtonFeedbackTest() {
    game.Open(R"([{"components": {"Canvas": {}, "Rect": {}}, "children": [
      {"name": "Buy", "components": {
        "Rect": {"size": [100, 40]}, "Image": {"color": "#008000"}, "Button": {},
        "ButtonFeedback": {"useTripleParts": true, "buttonFront": "Front",
                           "useShadow": true, "buttonShadow": "Shadow"}},
       "children": [{"name": "Shadow", "components": {"Rect": {}}},
                    {"name": "Front", "components": {"Rect": {}, "Image": {"color": "#ff0000"}}}]}]}])");
    game.RunFrames(1);
  }

  ButtonFeedback& feel() { return game.Get<ButtonFeedback>("Buy"); }
  engine::PointerHandler& pointer() { return feel(); }
  bool& interactable() { return game.Get<engine::Button>("Buy").interactable; }

  // Front and shadow move apart by the same amount, one up and one down.
  void ExpectSettlesAt(float height, float scale) {
    game.Run(0.25);
    EXPECT_FLOAT_EQ(game.Get<engine::Rect>("Front").anchoredPosition().y, height);
    EXPECT_FLOAT_EQ(game.Get<engine::Rect>("Shadow").anchoredPosition().y, -height);
    EXPECT_EQ(feel().transform().localScale(), Vector3(scale));
  }
};

TEST_F(ButtonFeedbackTest, FlattensUnderTheFingerAndRisesByItsHeightUpToALimit) {
  ExpectSettlesAt(4, 1);
  pointer().OnPointerDown();
  ExpectSettlesAt(2, 0.95f);
  // The raised height is a tenth of the button's: 40 gives 4. For 80 that would be 8, but the
  // limit holds it at 5.
  game.Get<engine::Rect>("Buy").setSize({100, 80});
  pointer().OnPointerLeave();
  ExpectSettlesAt(5, 1);
}

TEST_F(ButtonFeedbackTest, IsFlatGreyAndDeafWhileUnusable) {
  // A reference, so the last check sees the colour after it has been restored.
  const Color& front = game.Get<engine::Image>("Front").color;
  interactable() = false;
  feel().SetParts(true);
  pointer().OnPointerDown();
  ExpectSettlesAt(1, 1);
  EXPECT_EQ(front, data().buttonFrontDisabledColor);
  EXPECT_EQ(game.Get<engine::Image>("Buy").color, data().buttonBackgroundDisabledColor);

  interactable() = true;
  feel().SetParts(true);
  ExpectSettlesAt(4, 1);
  EXPECT_EQ(front, engine::kRed);
}

TEST_F(ButtonFeedbackTest, APurchaseRightAfterTheReleaseDoesNotLeaveItShrunk) {
  pointer().OnPointerDown();
  game.Run(0.25);
  pointer().OnPointerUp();
  // No time has passed since the release, so the button is still at the pressed scale of 0.95.
  // Neither of the two calls may keep that as its resting size.
  interactable() = false;
  feel().SetParts(true);
  feel().SetParts(true);
  ExpectSettlesAt(1, 1);
}

}  // namespace
}  // namespace vaultrix

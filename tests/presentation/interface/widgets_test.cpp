/*
 * Tests the small widgets of the game screen: combo text, medals, level status, hints, popups and
 * the bridge from game events to navigation. Each test builds just the widget it needs on a
 * canvas, sets the game's channels or dispatches its events, and reads back text, alpha or
 * position. Where a widget fades, the test runs long enough for the fade to end before it looks.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/navigation.h"
#include "engine/ui/rect.h"
#include "interface_test.h"
#include "race/runners/player_behavior.h"

namespace vaultrix {
namespace {

class WidgetTest : public InterfaceTest {
 protected:
  float Alpha(std::string_view object) { return game.Get<engine::CanvasGroup>(object).alpha; }
  void Combo(int count) { game.data().combo.setValue(count); }
};

TEST_F(WidgetTest, TheComboShowsFromTwoOrWithAWordOfItsOwn) {
  OpenOnCanvas(R"([{ "name": "Combo", "template": "group", "set": { "CanvasGroup": { "alpha": 0 } },
    "components": { "UICombo": { "congrats": ["Nice"], "count": "Count", "text": "Word" } },
    "children": [{ "name": "Count", "template": "label" }, { "name": "Word", "template": "label" }] }])");
  // Neither a count of 2 before doCombo is set nor a count of 1 after it shows anything.
  Combo(2);
  game.data().doCombo.setValue(true);
  Combo(1);
  EXPECT_EQ(Alpha("Combo"), 0);

  game.data().comboText.setValue("Perfect");
  // The count is already 1. The widget still reacts, so it must hear a value that is set again
  // unchanged.
  Combo(1);
  EXPECT_EQ(Text("Count") + Text("Word"), "x1Perfect!");
  Combo(2);
  // The special word serves for one showing; the next count takes its word from the congrats list.
  EXPECT_EQ(Text("Count") + Text("Word"), "x2Nice!");
  // The text is still fully visible 1.9 seconds after the last combo and has faded out by 2.6
  // seconds.
  game.Run(1.9);
  EXPECT_EQ(Alpha("Combo"), 1);
  game.Run(0.7);
  EXPECT_EQ(Alpha("Combo"), 0);
}

TEST_F(WidgetTest, MedalsAreEarnedOnceALevelAndNotWhileHidden) {
  game.Put("templates/medal.json", R"({ "template": "label",
    "children": [{ "name": "Tick", "template": "image", "components": { "UICheckmark": {} } }] })");
  OpenOnCanvas(R"([{ "name": "Medals", "template": "group", "components": { "UIMedals": {
      "textBronze": "B", "textSilver": "S", "textGold": "G",
      "checkMarkBronze": "B/Tick", "checkMarkSilver": "S/Tick", "checkMarkGold": "G/Tick" } },
    "children": [{ "name": "B", "template": "medal" }, { "name": "S", "template": "medal" },
                 { "name": "G", "template": "medal" }] }])");
  // Without a dispatcher, each request for the medal's feedback logs one error.
  const auto earned = [&](int combo) {
    // Clearing first makes the result the number of medals earned by this combo alone.
    game.errors.clear();
    Combo(combo);
    game.Run(1);
    return std::ranges::count(game.errors, "GetManager: There are no FeedbackDispatcher");
  };
  game.data().gameState.setValue(GameState::Playing);
  // Until the level's medals are set the group stays hidden and a combo earns nothing, even during
  // play.
  EXPECT_EQ(Alpha("Medals"), 0);
  EXPECT_EQ(earned(1), 0);

  game.data().medals.setValue({4, 6, 9});
  EXPECT_EQ(Text("B") + Text("S") + Text("G"), "469");
  EXPECT_EQ(earned(3), 0);
  // A jump from 3 to 6 passes both 4 and 6, so bronze and silver are earned together. At 7 they
  // are not earned again.
  EXPECT_EQ(earned(6), 2);
  EXPECT_EQ(earned(7), 0);
  // A new level forgets the medals earned, so a combo of 9 brings all three.
  game.data().onLevelStart.Dispatch();
  EXPECT_EQ(earned(9), 3);
}

TEST_F(WidgetTest, TheLevelsStatusFollowsItsChannels) {
  OpenOnCanvas(R"([
    { "name": "Number", "template": "label", "components": { "LevelNumber": {} } },
    { "name": "Skip", "components": { "SkipButton": {} } },
    { "name": "Bar", "components": { "Rect": { "size": [200, 10] }, "Slider": {},
                                     "LevelProgression": { "botHandle": "Handle" } },
      "children": [{ "name": "Handle", "components": { "Rect": { "size": 20 } } }] }])");
  game.data().levelProgression.setValue(0.25f);
  game.data().botLevelProgression.setValue(0.5f);
  EXPECT_EQ(game.Get<engine::Slider>("Bar").value(), 0.25f);
  // Half of the 200-wide bar puts the 20-wide handle at 80, not at 100.
  EXPECT_EQ(game.Get<engine::Rect>("Handle").anchoredPosition().x, 80);

  game.data().levelNumber.setValue(2);
  // The label keeps the old number until the level starts, so that it does not change ahead of it.
  EXPECT_EQ(Text("Number"), "Level 1");
  game.data().onLevelStart.Dispatch();
  EXPECT_EQ(Text("Number"), "Level 2");

  // The button shows at two failures in a row and hides again when the count drops. The count has
  // to be set before the event, which is when it is read.
  for (const int failures : {1, 2, 1}) {
    game.data().gameInstance.consecutiveFailed = failures;
    game.data().onLevelFail.Dispatch();
    EXPECT_EQ(game.Object("Skip").active(), failures == 2);
  }
}

TEST_F(WidgetTest, HintsAndPopupsRunInRealTime) {
  OpenOnCanvas(R"([
    { "name": "Hint", "template": "group",
      "components": { "UITutorial": { "BoolListener": "showInstructions" } } },
    { "name": "Popups", "components": { "UIPlusOne": { "plusOne": "label" } } }])");
  // At this scale 0.6 real seconds are 0.006 game seconds, so neither the fade nor the popup would
  // get anywhere on game time.
  game->time().setTimeScale(0.01f);
  game.data().showInstructions.setValue(false);
  game.data().onPickUpTrampoline.Dispatch();
  game.Run(0.6);
  EXPECT_EQ(Alpha("Hint"), 0);
  EXPECT_GT(game.Object("Popups").child(0).transform().position().y, 480 + 400);
  game.Run(0.4);
  // The popup removes itself within a second.
  EXPECT_EQ(game.Object("Popups").childCount(), 0);
}

TEST_F(WidgetTest, ThePickUpHintShowsFromTheFirstStartUntilAFifthTrampoline) {
  // The type has to be registered before a scene that uses it is opened.
  game.Register([](engine::TypeRegistry& types) { types.Add<PlayerBehavior>(); });
  // The runner is inactive, so that it is nothing but its stack.
  OpenOnCanvas(R"([
    { "name": "Hint", "template": "group", "set": { "CanvasGroup": { "alpha": 0 } },
      "components": { "UIPickUpTrampolines": {} } },
    { "name": "Runner", "active": false, "components": { "PlayerBehavior": {} } }])");
  auto& player = game.Get<PlayerBehavior>("Runner");
  // The hint reads the stack through this reference, so it is set before the first change of
  // state.
  game.data().player = player;
  const auto alphaWith = [&](GameState state, size_t trampolines) {
    game.data().gameState.setValue(state);
    player.trampolines.resize(trampolines);
    // Leaves the fade time to finish, so the alpha is read at 0 or 1.
    game.Run(0.6);
    return Alpha("Hint");
  };
  EXPECT_EQ(alphaWith(GameState::Menu, 0), 0);
  EXPECT_EQ(alphaWith(GameState::Playing, 4), 1);
  EXPECT_EQ(alphaWith(GameState::Playing, 5), 0);
  // Once the fifth trampoline has been picked up the hint is done for good: an empty stack in a
  // new run does not bring it back.
  EXPECT_EQ(alphaWith(GameState::Menu, 0), 0);
  EXPECT_EQ(alphaWith(GameState::Playing, 0), 0);
}

TEST_F(WidgetTest, TheBridgeForwardsEventsUpToTheFirstEmptyEntry) {
  OpenOnCanvas(R"([{ "name": "Views", "components": {
    "TavikEventsUI": { "tavikEvents": ["onLevelStart", null, "onLevelFail"] },
    "Navigation": { "nodes": [
      { "name": "Main", "events": { "onLevelStart": "Game" } },
      { "name": "Game", "events": { "onLevelFail": "Main" } }] } } }])");
  game.data().onLevelStart.Dispatch();
  game.data().onLevelFail.Dispatch();
  // The null ends the list, so onLevelFail is not passed on. Had it been, the navigation would
  // have gone back to Main.
  EXPECT_EQ(game.Get<engine::Navigation>("Views").currentNode(), "Game");
}

}  // namespace
}  // namespace vaultrix

// The shipped views and the way round them. Levels are ended through the game manager, so that
// these don't depend on any course.

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/services/settings_store.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/inspection.h"
#include "engine/ui/interface.h"
#include "flow/game_manager.h"
#include "game/shipped_game.h"

namespace vaultrix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class Views : public testing::Test {
 protected:
  GameData& data() { return game->gameData(); }
  std::string view() { return engine::CurrentView(game->engine()); }
  std::vector<std::string> texts() { return engine::VisibleTexts(game->engine()); }
  // Lists only buttons a touch can reach, so one that is covered, as by the splash, is left out.
  std::vector<std::string> buttons() {
    std::vector<std::string> names;
    for (const auto& button : engine::ReachableButtons(game->engine())) {
      names.push_back(button.name);
    }
    return names;
  }

  // Has to start at the menu. The diamonds are set after Play, once the level is under way, and
  // before the success whose view shows them.
  void Win(int diamonds = 0, int multiplier = 1) {
    game->Press("Play");
    data().diamondsLevelNumber.setValue(diamonds);
    data().diamondsMultiplicator.setValue(multiplier);
    data().gameManager()->LevelSucceeded();
    data().gameManager()->LevelEndingComplete();
    game->Wait(2);
  }
  void Fail() {
    game->Press("Play");
    data().gameManager()->LevelFail();
    game->Wait(1);
  }

  /// Every button but the one that is the whole screen lies on the screen, clear of the others.
  void ExpectButtonsApart() {
    const engine::Area screen{Vector2(0), game->engine().screenSize()};
    std::vector<engine::Area> areas;
    for (const auto& button : engine::ReachableButtons(game->engine())) {
      if (button.name == "Play") continue;
      // The object found at the button's own touch point supplies the rectangle to measure.
      const SceneObject& object = *game->engine().ui().ObjectAt(button.point);
      const engine::Area area = engine::WorldArea(object.Require<engine::Rect>());
      // Within gives the part of an area that lies in another: the whole area if it is inside, an
      // empty one if they don't meet. Comparing with the earlier areas only covers each pair once.
      EXPECT_EQ(area.Within(screen), area) << button.name;
      for (const engine::Area& other : areas)
        EXPECT_TRUE(area.Within(other).empty()) << button.name;
      areas.push_back(area);
    }
    // Without this, a view with no button but Play would pass unchecked.
    EXPECT_FALSE(areas.empty()) << view();
  }

  tests::ShippedGame game;
};

TEST_F(Views, AWinShowsTheMultipliedDiamondsAndPassesTheLadderOnlyWithoutAnOpponent) {
  game->Wait(1);
  EXPECT_THAT(buttons(), ElementsAre()) << "the splash covers the menu";
  // Level 1 has no opponent, so 12 * 3 = 36 is shown and Next leads past the ladder. The second
  // win, 7 * 2 = 14, comes from a race and does stop there.
  Win(12, 3);
  EXPECT_EQ(view(), "Win");
  EXPECT_THAT(texts(), IsSupersetOf({"12", "x3", "36"}));

  game->Press("Next");
  EXPECT_EQ(view(), "Fade");
  Win(7, 2);
  EXPECT_THAT(texts(), IsSupersetOf({"7", "x2", "14"}));
  game->Press("Next");
  game->Wait(2);
  EXPECT_EQ(view(), "Rank");
  EXPECT_THAT(texts(), Contains("You"));
  game->Press("Next");
  game->Press("Play");
  game->Wait(0.5);
  EXPECT_THAT(texts(), Contains("Level 3"));
  EXPECT_THAT(buttons(), ElementsAre());
}

TEST_F(Views, SkipComesWithTheSecondFailureAndTwoTapsSkipOneLevel) {
  Fail();
  EXPECT_THAT(buttons(), ElementsAre("Retry"));
  game->Press("Retry");
  Fail();
  ASSERT_THAT(buttons(), ElementsAre("Retry", "Skip"));

  // Read once, before the first tap can change the view. Tap takes fractions of the screen, hence
  // the division.
  const Vector2 skip = engine::ReachableButtons(game->engine()).back().point;
  for (int tap = 0; tap < 2; ++tap) game->Tap(skip / game->engine().screenSize());
  game->Wait(2);
  EXPECT_EQ(view(), "Main");
  // Failures leave the level at 1, and the second tap must not add another step to the first
  // one's.
  EXPECT_EQ(data().levelNumber.value(), 2);
}

TEST_F(Views, AStartWithTheRewardDueOpensOnTheLadderAndStillLoadsItsLevel) {
  // An hour before the 09:00 at which ShippedGame starts, so the reward is already due. It is
  // written before the game runs to onGameStart, where the view is chosen.
  game->engine().settings().SetString("nextRewardTime", "3/1/2026, 8:00:00 AM");
  game->Until("onGameStart");
  EXPECT_EQ(view(), "Rank");
  // The player is there although the ladder covers the menu, so the level was loaded behind it.
  EXPECT_NE(data().playerRunner(), nullptr);
  for (const char* button : {"Collect", "Next", "Play"}) game->Press(button);
  EXPECT_EQ(view(), "Game");
  EXPECT_EQ(data().diamondsNumber.value(), 100);
}

TEST_F(Views, TheVibrationSwitchShowsAndChangesTheSavedSettingWithoutStartingTheLevel) {
  data().vibrationDisabled.setValue(true);
  game->Until("onGameStart");
  // Looked up after onGameStart, when the menu's objects exist.
  const SceneObject& slash = *game->engine().scenes().FindObject("Slash");
  // Each round checks the state that the press before it left, starting from the `true` set above.
  for (const bool disabled : {true, false, true}) {
    EXPECT_EQ(data().vibrationDisabled.value(), disabled);
    EXPECT_EQ(slash.active(), disabled);
    game->Press("Vibration");
  }
  // The switch lies over the full-screen Play button, which must not have received any of the
  // presses.
  EXPECT_EQ(view(), "Main");
}

TEST_F(Views, ButtonsKeepApartOnEveryShapeOfScreen) {
  for (const Vector2 size : {Vector2(1080, 2400), Vector2(768, 1024), Vector2(1280, 720)}) {
    game.Quit();
    // Set between Quit and the next data(), which creates the session that uses this size.
    game.options.engine.screenSize = size;
    // Enough to afford the three upgrades, which with Play and Vibration make the five buttons
    // expected below.
    data().diamondsNumber.setValue(500);
    // A level with an opponent, so each Retry leads to the ladder, which is checked too and left
    // by Next.
    data().levelNumber.setValue(2);
    game->Until("onGameStart");
    EXPECT_EQ(buttons().size(), 5u);
    ExpectButtonsApart();
    // The second failure adds Skip beside Retry, a layout the first doesn't show.
    for (int failure = 0; failure < 2; ++failure) {
      Fail();
      ExpectButtonsApart();
      game->Press("Retry");
      game->Wait(1);
      ExpectButtonsApart();
      game->Press("Next");
    }
    Win();
    ExpectButtonsApart();
  }
}

}  // namespace
}  // namespace vaultrix

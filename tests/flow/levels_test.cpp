/*
 * Loads tiny levels and environments through the level manager and compares which scenes are in
 * memory afterwards. The fixture writes the scenes and the level list as content, which has to
 * happen before a test opens the game. Loads take several frames, so a test asks for one and then
 * calls Settle, which waits and names the loaded scenes. The later tests cover the shuffle, bad
 * requests, telling scenes apart, adopting a level opened in the editor and the start-up scene.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/services/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "flow/levels/level_list.h"
#include "flow/levels/level_manager.h"
#include "support/game/test_game.h"

namespace vaultrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two onboarding levels, a and b; five looping ones, c to g; and three environments, x to z.
class LevelsTest : public tests::GameTest {
 protected:
  // The main scene calls the main menu in its first frame. That matters just to the tests that
  // load it; the others use OpenMenu.
  LevelsTest() {
    for (const char name : std::string_view("abcdefgxyz")) {
      Put(fmt::format("levels/{}.json", name), R"({ "objects": [] })");
    }
    Put("scenes/Main.json", R"({ "objects": [{ "components": {
      "GameManager": {}, "LevelManager": {}, "Analytics": {},
      "FirstFrameCalls": { "calls": [{ "call": "GameManager.MainMenu" }] } } }] })");
    Put("assets/levels.json", R"({ "Levels": { "type": "LevelList", "mainScene": "scenes/Main",
      "onboardingLevels": ["levels/a", "levels/b"],
      "loopingLevels": ["levels/c", "levels/d", "levels/e", "levels/f", "levels/g"],
      "levelsPerEnvironment": 2, "environmentScenes": ["levels/x", "levels/y", "levels/z"] } })");
    Link("levels", "Levels");
  }

  void OpenMenu() {
    OpenWithManagers(R"([{ "components": { "LevelManager": {} } }])");
    RunFrames(1);
  }
  // Needs an opened LevelManager, because the lookup gives null when there is none.
  LevelManager& levels() { return *data().levelManager(); }
  LevelList& list() { return *data().levels; }

  /// The names of the loaded levels and environments, sorted, once the loads under way are done.
  std::string Settle() {
    // Waits for both the manager's flag and the scene system, so that scenes still being loaded or
    // unloaded can't blur the list.
    EXPECT_TRUE(
        RunUntil([&] { return !data().isLoadingLevel.value() && !engine().scenes().busy(); }));
    std::string names;
    for (const Scene* scene : engine().scenes().loaded()) {
      // Leaves out scenes that aren't levels or environments, such as the main scene. The result
      // ax therefore means level a in environment x.
      if (scene->path().starts_with("levels/")) names += scene->name();
    }
    std::ranges::sort(names);
    return names;
  }
  std::string Load(int number) {
    // LoadingMenu goes by the stored level number, so the number is set first.
    data().levelNumber.setValue(number);
    levels().LoadingMenu();
    return Settle();
  }
  /// The order of the looping levels while that level is loaded.
  std::string OrderAt(int number) {
    Load(number);
    std::string order;
    // The shuffle reorders the list itself, so the order can be read from it once the load is
    // done.
    for (const SceneReference& level : list().loopingLevels) order += level.sceneName;
    return order;
  }
};

// Two levels share an environment, and the three environments repeat: level 6 has index 5, which
// is group 2 and thus z, and level 7 begins group 3, which is x again. Levels 3 to 7 are c to g,
// and 8 goes back to c. Loading 2 twice must not leave a second copy, and the largest int must not
// overflow.
TEST_F(LevelsTest, EachNumberBringsItsLevelAndEnvironmentAlone) {
  OpenMenu();
  const std::pair<int, const char*> cases[] = {{1, "ax"}, {2, "bx"}, {2, "bx"}, {3, "cy"},
                                               {6, "fz"}, {7, "gx"}, {8, "cx"}, {INT_MAX, "gx"}};
  for (const auto& [number, scenes] : cases) EXPECT_EQ(Load(number), scenes) << number;

  // A forced environment wins over the one worked out from the number, which would be x here.
  list().forcedEnvironment = SceneReference::To("levels/z");
  EXPECT_EQ(Load(1), "az");
  // There is no level before the first, so level 1 is loaded again.
  levels().PreviousLevel();
  EXPECT_EQ(Settle(), "az");
  levels().NextLevel();
  EXPECT_EQ(Settle(), "bz");
  // Unloading the levels leaves the environment in place.
  levels().UnloadAllLevels();
  EXPECT_EQ(Settle(), "z");
  EXPECT_THAT(errors, IsEmpty());
}

// The callback runs when level and environment are both loaded, and ahead of the event. The
// request for level 2 and the main menu arrive during the load and are dropped, not queued, so the
// result is still level 1.
TEST_F(LevelsTest, AnnouncesALoadOnceEverythingIsThereAndIgnoresRequestsMeanwhile) {
  OpenMenu();
  Record({"onLevelLoaded"});
  levels().LoadLevel(1, [&] {
    events.push_back(data().levelCurrentScene.value().sceneName);
    EXPECT_NE(engine().scenes().FindByName("x"), nullptr);
  });
  levels().LoadLevel(2);
  manager().MainMenu();
  EXPECT_EQ(Settle(), "ax");
  manager().MainMenu();  // Only the first menu loads by itself.
  EXPECT_EQ(Settle(), "ax");
  EXPECT_THAT(events, ElementsAre("a", "onLevelLoaded"));
}

// Numbers up to 5 keep the listed order, 6 and 10 share a shuffled one, and 11 has another. The
// order at 10 is the same even after other loops were loaded, so it doesn't depend on what the
// list looked like before. Another seed changes it.
TEST_F(LevelsTest, TheShuffleIsFixedByTheInstallAndTheLoop) {
  OpenMenu();
  list().shuffle = true;
  engine().settings().SetInt("ShuffleSeed", 999'999);
  EXPECT_EQ(OrderAt(5), "cdefg");
  const std::string secondLoop = OrderAt(6);
  EXPECT_NE(secondLoop, "cdefg");
  EXPECT_NE(OrderAt(11), secondLoop);
  // At the largest int the order isn't fixed by the test, but each of the five levels must still
  // occur once.
  EXPECT_THAT(OrderAt(INT_MAX), testing::UnorderedElementsAre('c', 'd', 'e', 'f', 'g'));
  EXPECT_EQ(OrderAt(10), secondLoop);
  engine().settings().SetInt("ShuffleSeed", 5);
  EXPECT_NE(OrderAt(10), secondLoop);
}

// Each bad request leaves the manager ready for the next. Number 0 and an empty reference are
// errors, the path of an environment is only noted as info, and a level beyond the onboarding ones
// with no looping levels gives a warning.
TEST_F(LevelsTest, BadRequestsAndListsAreReportedAndLeaveItUsable) {
  OpenMenu();
  EXPECT_EQ(Load(0), "");
  levels().LoadLevel(SceneReference{});
  levels().LoadLevel("levels/x");
  EXPECT_EQ(infos.back(), "LevelManager - Scene path is not valid: levels/x");
  list().loopingLevels.clear();
  EXPECT_EQ(Load(3), "");
  manager().SetLoopCount();
  // With no levels per environment none can be worked out, so level a is loaded without one and an
  // error is logged.
  list().levelsPerEnvironment = 0;
  EXPECT_EQ(Load(1), "a");

  EXPECT_THAT(warnings, ElementsAre("LevelManager - Levels list is empty"));
  EXPECT_THAT(errors, ElementsAre("LevelManager - Level number is negative or zero: 0",
                                  "LevelManager - SceneReference is empty",
                                  "GameManager - The level list has no looping levels",
                                  "LevelManager - levelsPerEnvironment must be positive"));
}

// Scene x is an environment in the active list and a level in the list called Other, so it tells
// the two kinds of check apart. The test scene is in neither list and gives -1 and no reference.
TEST_F(LevelsTest, TellsLevelsEnvironmentsAndTheMainSceneApart) {
  Put("assets/other.json",
      R"({ "Other": { "type": "LevelList", "loopingLevels": ["levels/x"] } })");
  OpenMenu();
  Load(1);
  // Dereferences the result of the lookup, so the scene must be loaded at that moment.
  const auto scene = [&](std::string_view path) -> const Scene& {
    return *engine().scenes().FindByPath(path);
  };
  const Scene& level = scene("levels/a");
  const Scene& environment = scene("levels/x");
  const Scene& test = scene("scenes/Test");

  EXPECT_TRUE(levels().IsLevelScene(level));
  EXPECT_EQ(levels().GetLevelNumber(level), 1);
  EXPECT_EQ(levels().GetSceneReference(level)->scenePath, "levels/a");
  EXPECT_FALSE(levels().IsEnvironmentScene(level));
  EXPECT_FALSE(levels().IsLevelFromOtherList(level));
  EXPECT_TRUE(levels().IsEnvironmentScene(environment));
  EXPECT_FALSE(levels().IsLevelScene(environment));
  EXPECT_TRUE(levels().IsLevelFromOtherList(environment));
  EXPECT_EQ(levels().GetLevelNumber(test), -1);
  EXPECT_EQ(levels().GetSceneReference(test), std::nullopt);

  // The main scene is never a level or an environment, even when a list names it.
  list().mainScene = SceneReference::To("levels/a");
  list().environmentScenes.push_back(list().mainScene);
  EXPECT_FALSE(levels().IsLevelScene(level));
  EXPECT_FALSE(levels().IsEnvironmentScene(level));
  EXPECT_EQ(levels().GetSceneReference(level)->scenePath, "levels/a");

  // A build scene is named by its bare name, and the first, where the game starts, is not one.
  EXPECT_TRUE(levels().IsBuildScene(SceneReference::To("d")));
  EXPECT_FALSE(levels().IsBuildScene(SceneReference::To("levels/d")));
  EXPECT_FALSE(levels().IsBuildScene(SceneReference::To("nowhere")));
  const std::string first = engine().scenes().buildScenes().front().sceneName;
  EXPECT_FALSE(levels().IsBuildScene(SceneReference::To(first)));
}

// The open scene, scenes/Test, is the second level of the list Other, which has the same main
// scene. Loading that main scene in the editor therefore switches to Other and sets level 2. The
// level is announced once, and no scene under levels/ is loaded beside it.
TEST_F(LevelsTest, TheEditorAdoptsAnOpenLevelWithItsList) {
  options.inEditor = true;
  Put("assets/other.json", R"({ "Other": { "type": "LevelList", "mainScene": "scenes/Main",
                                           "loopingLevels": ["levels/a", "scenes/Test"] } })");
  Open("[]");
  Record({"onLevelLoaded"});
  engine().scenes().Load("scenes/Main");
  Run(1);
  EXPECT_EQ(list().name(), "Other");
  EXPECT_EQ(data().levelNumber.value(), 2);
  EXPECT_EQ(Settle(), "");
  EXPECT_THAT(events, ElementsAre("onLevelLoaded"));
}

// The cover stops blocking the pointer when the fade begins, about 1.7 seconds after the start,
// with the bar as wide as its track of 300. By then the menu and the level are ready behind it.
// The game start is held back until the cover has gone.
TEST_F(LevelsTest, TheStartUpSceneFillsItsBarFadesAndThenStartsTheGame) {
  Put("app.json", R"({ "startScene": "scenes/Splash", "layers": ["Default"] })");
  Put("scenes/Splash.json", R"({ "objects": [{ "name": "Cover",
    "components": { "Rect": {}, "Canvas": {}, "CanvasGroup": {},
                    "Splash": { "progressBar": "Bar", "progressBackground": "Track" } },
    "children": [{ "name": "Track", "components": { "Rect": { "size": [300, 20] }, "Image": {} } },
                 { "name": "Bar", "components": { "Rect": {}, "Image": {} } }] }] })");
  Record({"onMainMenu", "onLevelLoaded", "onGameStart"});
  const auto& cover = Get<engine::CanvasGroup>("Cover");

  ASSERT_TRUE(RunUntil([&] { return !cover.blocksPointer; }));
  EXPECT_NEAR(clock.seconds(), 0.2 + 1.5, 0.15);
  EXPECT_NEAR(Get<engine::Rect>("Bar").width(), 300, 0.1);
  EXPECT_EQ(engine().scenes().active().name(), "Main");
  Run(0.45);
  EXPECT_LT(cover.alpha, 0.05);
  EXPECT_THAT(events, ElementsAre("onMainMenu", "onLevelLoaded"));

  // The splash scene is unloaded in this stretch, so cover refers to nothing from here on and must
  // not be read again.
  Run(0.2);
  EXPECT_EQ(engine().scenes().FindByName("Splash"), nullptr);
  // With the splash gone, a main menu is followed by the game start at once.
  manager().MainMenu();
  EXPECT_THAT(events, ElementsAre("onMainMenu", "onLevelLoaded", "onGameStart", "onMainMenu",
                                  "onGameStart"));
  EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace vaultrix

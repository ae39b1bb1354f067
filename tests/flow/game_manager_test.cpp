/*
 * Calls the game manager's transitions directly, often twice or in the wrong order, and checks the
 * counters, the diamonds and the events that follow. Play names the scene and starts the level;
 * each test ends it by itself. The game data holds the results, and the recorded names collect in
 * events.
 */
#include <gmock/gmock.h>

#include <climits>

#include "support/game/test_game.h"

namespace vaultrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameManagerTest : public tests::GameTest {
 protected:
  // The first frame runs before the recording begins, so that events from opening the managers
  // don't appear in a test's list.
  GameManagerTest() {
    OpenWithManagers();
    RunFrames(1);
    Record({"onLevelComplete", "onLevelFail", "onLevelEnd", "onMainMenu", "onGameStart"});
  }

  void Play(const std::string& scene) {
    data().levelCurrentScene.setValue(SceneReference::To("levels/" + scene));
    manager().StartLevel();
  }
};

// The balance of 107 already holds the 7 diamonds taken in this level. A multiplier of 3 makes
// them 21, so 14 more are added, which gives 121. A repeated success doesn't raise the level
// number again, and neither failure, before or after the ending, counts.
TEST_F(GameManagerTest, AWonLevelIsCountedAndPaidOnce) {
  Play("one");
  data().diamondsNumber.setValue(107);
  data().diamondsLevelNumber.setValue(7);
  manager().LevelSucceeded();
  manager().LevelSucceeded();
  EXPECT_EQ(data().levelNumber.value(), 2);
  EXPECT_EQ(data().gameState.value(), GameState::Playing);

  data().diamondsMultiplicator.setValue(3);
  manager().LevelFail();  // A death on the stairs.
  manager().LevelEndingComplete();
  manager().LevelFail();
  EXPECT_THAT(events, ElementsAre("onLevelComplete", "onLevelEnd"));
  EXPECT_EQ(data().gameState.value(), GameState::Menu);
  EXPECT_EQ(data().winCount.value(), 1);
  EXPECT_EQ(data().failCount.value(), 0);
  EXPECT_EQ(data().diamondsLevelNumber.value(), 21);
  EXPECT_EQ(data().diamondsNumber.value(), 121);

  manager().RestartLevel();
  EXPECT_EQ(data().levelNumber.value(), 1);
  Play("one");
  EXPECT_EQ(data().diamondsLevelNumber.value(), 0);
  EXPECT_EQ(data().diamondsMultiplicator.value(), 1);
  // An ending without a success before it still counts as a win.
  manager().LevelEndingComplete();
  EXPECT_EQ(data().winCount.value(), 2);
}

// The first failure ends the level, and the second failure and both winning calls are ignored. The
// loop shows that the next start makes the level playable again. Skipping moves on to level 2 and
// clears the streak of losses.
TEST_F(GameManagerTest, AFailedLevelCannotBeWonAndCanBeSkipped) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    events.clear();
    Play("one");
    manager().LevelFail();
    manager().LevelFail();
    manager().LevelSucceeded();
    manager().LevelEndingComplete();
    EXPECT_THAT(events, ElementsAre("onLevelFail", "onLevelEnd"));
  }
  EXPECT_EQ(data().levelNumber.value(), 1);
  EXPECT_EQ(data().failCount.value(), 2);
  EXPECT_EQ(data().gameInstance.consecutiveFailed, 2);

  manager().SkipLevel();
  EXPECT_EQ(data().levelNumber.value(), 2);
  EXPECT_EQ(data().gameInstance.consecutiveFailed, 0);
}

TEST_F(GameManagerTest, TheMultiplierNeitherOverflowsNorTakesAway) {
  // What is added is the taken diamonds times the multiplier less one. In the first case 10 more
  // would pass the largest int by 5; in the second the product alone is too large. In the third, a
  // multiplier of 0 would take 10 away, but the balance stays at 50.
  const struct {
    int balance, taken, multiplier, expected;
  } cases[] = {{INT_MAX - 5, 10, 2, INT_MAX}, {0, INT_MAX / 2, 20, INT_MAX}, {50, 10, 0, 50}};
  for (const auto& level : cases) {
    Play("one");
    data().diamondsNumber.setValue(level.balance);
    data().diamondsLevelNumber.setValue(level.taken);
    data().diamondsMultiplicator.setValue(level.multiplier);
    manager().LevelComplete();
    EXPECT_EQ(data().diamondsNumber.value(), level.expected);
  }
}

// Two seconds are played at a hundredth of the speed and still count as two. The frame that takes
// 60 seconds adds one, which makes 3. The seconds run before the start and after the failure don't
// count.
TEST_F(GameManagerTest, TheClockCountsUnscaledPlayAndAtMostASecondAFrame) {
  Run(1);
  Play("one");
  engine().time().setTimeScale(0.01f);
  Run(2);
  clock.Advance(60);
  RunFrames(1);
  manager().LevelFail();
  Run(1);
  EXPECT_NEAR(data().levelDuration.value(), 3, 1e-3);
}

// Status 0 reports a start and 2 a pass. Starting a scene again adds no report, and skipping
// counts as passing. The combo is off in a scene that hasn't been passed and on in one that has.
TEST_F(GameManagerTest, ReportsEachSceneOnceAsStartedAndOnceAsPassed) {
  std::vector<std::string> reports;
  manager().OnLevelCompletion.Bind({&manager(), [&](const std::string& scene, int status) {
                                      reports.push_back(fmt::format("{} {}", scene, status));
                                    }});
  Play("one");
  Play("one");
  manager().LevelSucceeded();
  Play("two");
  EXPECT_FALSE(data().doCombo.value());
  manager().SkipLevel();
  Play("one");
  EXPECT_TRUE(data().doCombo.value());
  Play("one");
  EXPECT_THAT(reports, ElementsAre("one 0", "one 2", "two 0", "two 2"));
}

TEST_F(GameManagerTest, TheEditorAidAnnouncesALevelOnlyWhenSwitchedOn) {
  Record({"onLevelLoaded"});
  manager().ManualOnLevelLoaded();
  manager().SimulateOnLevelLoadedInEditor = true;
  manager().ManualOnLevelLoaded();
  // The call returns before the event comes, so the list is still empty here. The single event
  // after 0.2 seconds belongs to the second call, since the first was made with the aid switched
  // off.
  EXPECT_THAT(events, IsEmpty());
  Run(0.2);
  EXPECT_THAT(events, ElementsAre("onLevelLoaded"));
}

}  // namespace
}  // namespace vaultrix

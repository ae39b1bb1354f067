/*
 * Checks how the shared game data finds its managers, which assets it accepts, and what it keeps
 * when the game is quit. The tests need no common fixture: each sets up a game of its own and
 * reads the result through data(). The last one adds a data folder, without which there would be
 * nothing to compare across runs.
 */
#include <gmock/gmock.h>

#include "flow/levels/level_manager.h"
#include "support/game/test_game.h"

namespace vaultrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Two lookups of the first manager log a single error about the duplicate, so the manager found is
// remembered until it is destroyed. A missing manager isn't remembered: both lookups search and
// both log.
TEST(GameData, FindsAManagerAgainOnceTheOldOneIsGone) {
  tests::TestGame game;
  game.Open(R"([{ "name": "First", "components": { "GameManager": {} } },
                { "name": "Second", "components": { "GameManager": {} } }])");
  GameData& data = game.data();
  EXPECT_EQ(data.gameManager()->name(), "First");
  EXPECT_EQ(data.gameManager()->name(), "First");
  game.Object("First").Destroy();
  game.RunFrames(1);
  EXPECT_EQ(data.gameManager()->name(), "Second");

  LevelManager* missing = nullptr;
  EXPECT_FALSE(data.TryGetManager(missing));
  EXPECT_EQ(data.levelManager(), nullptr);
  EXPECT_THAT(game.errors, ElementsAre("GetManager: There are 2 GameManager",
                                       "GetManager: There are no LevelManager",
                                       "GetManager: There are no LevelManager"));
}

// The wrong link is noticed when the engine starts, not when the flags are first used.
TEST(GameData, RefusesAnAssetOfTheWrongClassAsItsFlags) {
  tests::TestGame game;
  game.Link("flags", "levelNumber");
  EXPECT_THAT([&] { game.engine(); }, testing::ThrowsMessage<engine::ContentError>(
                                          HasSubstr("expected an asset of type FlagList")));
}

// At the time of quitting, the state is Playing and a load is marked as under way. Neither may
// survive, or the next run would begin in the middle of a level that isn't there.
TEST(GameData, KeepsProgressButNotTheStateOfPlayAcrossRuns) {
  const tests::TemporaryFolder folder;
  tests::TestGame game;
  game.options.dataFolder = folder.path();
  game.OpenWithManagers();
  EXPECT_EQ(game.data().levelNumber.value(), 1);
  game.manager().StartLevel();
  game.data().diamondsNumber.setValue(12);
  game.manager().LevelSucceeded();
  game.data().isLoadingLevel.setValue(true);
  game.Quit();

  EXPECT_EQ(game.data().levelNumber.value(), 2);
  EXPECT_EQ(game.data().diamondsNumber.value(), 12);
  EXPECT_EQ(game.data().gameState.value(), GameState::Menu);
  EXPECT_FALSE(game.data().isLoadingLevel.value());
}

}  // namespace
}  // namespace vaultrix

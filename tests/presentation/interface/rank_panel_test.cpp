/*
 * Plays the ladder panel through wins, restarts and the daily reward timer. Win raises the level
 * channels and shows the panel, then lets its animation finish; Table reads the names back from
 * where the rows stand. The stored win count decides the row, division and reward, so tests either
 * win levels or write the setting and restart. SkipHours makes the reward fall due, and
 * CollectReward pays it and starts the ladder afresh.
 */
#include "presentation/interface/ladder/rank_panel.h"

#include "engine/ui/navigation.h"
#include "engine/ui/rect.h"
#include "interface_test.h"
#include "presentation/interface/ladder/player_rank.h"

namespace vaultrix {
namespace {

using testing::ElementsAre;
using testing::Ne;

/// A ladder of three rows and two divisions.
class RankPanelTest : public InterfaceTest {
 protected:
  // The assets and templates must be written before Restart, whose scene refers to them by name.
  // Every test therefore begins with the panel already open.
  RankPanelTest() {
    game.Put("assets/ladder.json", R"({ "flag": { "type": "Texture" },
      "Flags": { "type": "FlagList", "userNames": ["a", "b", "c", "d", "e", "f", "g", "h"],
                 "flagsCountries": { "United States": "flag" } } })");
    game.Link("flags", "Flags");
    game.Put("templates/row.json", R"({ "template": "image",
      "components": { "PlayerRank": { "background": ".", "playerName": "Name",
                                      "playerRank": "Rank", "flag": "Flag" } },
      "children": [{ "name": "Name", "template": "label" }, { "name": "Rank", "template": "label" },
                   { "name": "Flag", "template": "image" }] })");
    game.Put("templates/badge.json", R"({ "template": "image",
      "components": { "DivisionRank": { "background": ".", "foreground": ".", "rankNumber": "Text",
        "rewardText": "Text", "hiddenFront": "Cover", "completed": "Tick" } },
      "children": [{ "name": "Text", "template": "label" }, { "name": "Cover", "template": "image" },
                   { "name": "Tick", "template": "image" }] })");
    Restart();
  }

  void Restart() {
    // The repeat counts set the size of the ladder: three rows and two badges. The reward's
    // diamonds start from Circle, which is named as the reward panel, and fly to Icon.
    OpenOnCanvas(R"([{ "name": "Panel", "components": { "Rect": {},
      "Navigation": { "nodes": [{ "name": "Start", "buttons": { "Main": "Main" } },
                                { "name": "Main" }, { "name": "Rank" }] },
      "RankPanel": { "rewardTitle": "Title", "rewardText": "Reward", "rewardRemainingText": "Left",
        "rewardRemainingCircle": "Circle", "rewardTitles": ["Sunday", "Monday"],
        "nextButton": "Next", "collectButton": "Collect", "leaderboardPanel": "Table",
        "rewardPanel": "Circle", "diamondTemplate": "image", "divisionUpText": "Up" } },
      "children": [
        { "name": "Title", "template": "label" }, { "name": "Reward", "template": "label" },
        { "name": "Left", "template": "label" },
        { "name": "Circle", "template": "image", "position": [100, -300, 0] },
        { "name": "Next" }, { "name": "Collect", "active": false }, { "name": "Up" },
        { "name": "Table", "template": "group",
          "children": [{ "template": "row", "repeat": { "count": 3, "step": [0, -50, 0] } }] },
        { "name": "Badges", "template": "group",
          "children": [{ "template": "badge", "repeat": { "count": 2, "step": [80, 0, 0] } }] }] },
      { "name": "Icon", "template": "image", "position": [0, 400, 0] },
      { "name": "Balance", "template": "label", "components": { "DiamondsNumber": {
          "spawnDiamonds": true, "diamondTemplate": "image", "tweenTarget": "Icon" } } }])");
  }

  RankPanel& panel() { return game.Get<RankPanel>("Panel"); }
  std::string_view node() { return game.Get<engine::Navigation>("Panel").currentNode(); }

  // The kind of level has to be set before Show, which uses it to decide whether the win counts.
  // The default four seconds let the rows and badges come to rest; a shorter time looks into the
  // middle of the animation.
  void Win(int levels, bool race = true, double seconds = 4) {
    game.data().gameInstance.isBotLevel = race;
    for (int i = 0; i < levels; ++i) {
      game.data().levelNumber.setValue(game.data().levelNumber.value() + 1);
      game.data().winCount.setValue(game.data().winCount.value() + 1);
      panel().Show();
      game.Run(seconds);
    }
  }

  /// The names as they stand on the screen, from the top down.
  std::vector<std::string> Table() {
    std::vector<std::string> names(3);
    for (const PlayerRank* row : game.Object("Table").FindAllInHierarchy<PlayerRank>()) {
      // Rows change places by moving, so the order of the children says nothing. They are 50 apart
      // going down: y = -100 gives place 2, labelled "#3". A row outside the table makes at()
      // throw.
      const long place = std::lround(row->transform().localPosition().y / -50);
      names.at(place) = row->playerName->text();
      EXPECT_EQ(row->playerRank->text(), fmt::format("#{}", place + 1));
    }
    return names;
  }

  std::string NextOpponent() {
    // The opponent's name is chosen on this event, so it is read only afterwards.
    game.data().onLevelLoaded.Dispatch();
    return game.data().gameInstance.botUsername;
  }
};

TEST_F(RankPanelTest, RacesWonClimbTheTableIntoTheNextDivision) {
  const std::vector<std::string> start = Table();
  EXPECT_EQ(start[2], "You");
  // The opponent is the row directly above the player.
  EXPECT_EQ(NextOpponent(), start[1]);
  EXPECT_EQ(Text("Title") + Text("Reward") + Text("Left"), "Monday10023h \n59min");

  Win(2);
  // Two wins lift the player from the bottom to the top, and the rows passed each move down by
  // one. With nobody above, the opponent is the row just below.
  EXPECT_THAT(Table(), ElementsAre("You", start[0], start[1]));
  EXPECT_EQ(NextOpponent(), start[0]);

  // Compared after the division changes, to show that the animation leaves no extra objects
  // behind.
  const int objects = game->scenes().objectCount();
  Win(1, /*race=*/true, /*seconds=*/1);
  // One second in, the division message is still up; it has to be gone when the four seconds are
  // over.
  EXPECT_TRUE(game.Object("Up").active());
  game.Run(3);
  const std::vector<std::string> next = Table();
  EXPECT_THAT(next, ElementsAre(Ne(start[0]), Ne(start[1]), "You"));
  EXPECT_EQ(Text("Reward"), "200");
  // The badges stand 80 apart, so moving on by one division shifts the strip by -80.
  EXPECT_NEAR(game.Get<engine::Rect>("Badges").anchoredPosition().x, -80, 0.01);
  EXPECT_FALSE(game.Object("Up").active());
  EXPECT_EQ(game->scenes().objectCount(), objects);

  Restart();
  // The new opponents must survive a restart, not be drawn again.
  EXPECT_EQ(Table(), next);
  EXPECT_EQ(Text("Reward"), "200");
}

TEST_F(RankPanelTest, TheStoredWinsGiveTheRowTheDivisionAndTheReward) {
  struct Case {
    int wins, row, division, reward;
  };
  // Three wins fill a division: 5 wins are division 5 / 3 = 1 with 5 % 3 = 2 steps up from row 2,
  // so row 0. A negative count is treated as none. Past the two divisions the index stays at 2 and
  // the player stops at the top, as with 9 wins. The reward doubles with each division: 100, 200,
  // 400.
  for (const Case& ladder : {Case{-5, 2, 0, 100}, Case{5, 0, 1, 200}, Case{6, 2, 2, 400},
                             Case{7, 1, 2, 400}, Case{9, 0, 2, 400}, Case{INT32_MAX, 0, 2, 400}}) {
    SCOPED_TRACE(ladder.wins);
    game->settings().SetInt("RankWinCount", ladder.wins);
    Restart();
    EXPECT_EQ(Table()[ladder.row], "You");
    EXPECT_EQ(panel().divisionIndex, ladder.division);
    EXPECT_EQ(panel().currentReward, ladder.reward);
  }
}

TEST_F(RankPanelTest, ALevelWithoutAnOpponentDoesNotCountAndPassesStraightOn) {
  Win(1, /*race=*/false);
  // Win raised the game's own win count as well, so the panel keeps a separate count of races.
  EXPECT_EQ(panel().winCount, 0);
  EXPECT_EQ(node(), "Main");
}

TEST_F(RankPanelTest, ADivisionCompletedAfterTheTimerRanOutIsPaid) {
  Win(2);
  SkipHours(25);
  // This third win completes the first division when the time is already up, so the reward due is
  // the second division's 200.
  Win(1);
  EXPECT_EQ(Text("Left"), "Finished");
  EXPECT_TRUE(game.Object("Collect").active());
  EXPECT_FALSE(game.Object("Table").active());

  panel().CollectReward();
  game.Run(1);
  EXPECT_EQ(Balance(), 200);
  EXPECT_FALSE(game.Object("Collect").active());
  EXPECT_EQ(Text("Reward") + Text("Left"), "10023h \n59min");
  // The fallback of -1 tells a stored 0 from a setting that is absent.
  EXPECT_EQ(game->settings().GetInt("RankWinCount", -1), 0);
  // The ladder starts again with the player at the bottom and the next opponent directly above.
  EXPECT_THAT(Table(), ElementsAre(testing::_, NextOpponent(), "You"));
}

TEST_F(RankPanelTest, TheCollectedRewardFliesInFromItsPanelAllAtOnce) {
  SceneObject& canvas = game.Object("Canvas");
  // The diamonds made since `first`, and whether each is already on its way from `start`.
  const auto swarm = [&](int first, Vector3 start) {
    std::vector<bool> shownAtStart;
    for (int child = first; child < canvas.childCount(); ++child) {
      const SceneObject& diamond = canvas.child(child);
      shownAtStart.push_back(diamond.active() && diamond.transform().position() == start);
    }
    return shownAtStart;
  };

  SkipHours(25);
  // Gives the panel time to notice that the timer has run out before the reward is collected.
  game.Run(1);
  const Vector3 panelAt = game.Object("Circle").transform().position();
  // Diamonds are added after the existing children, so this count is the index of the first new
  // one.
  int first = canvas.childCount();
  panel().CollectReward();
  game.RunFrames(1);
  // A reward of 100 makes 100 diamonds, and all of them are visible at the panel in the first
  // frame.
  EXPECT_EQ(swarm(first, panelAt), std::vector<bool>(100, true));
  game.Run(0.375);
  EXPECT_EQ(Text("Balance"), "0");
  game.Run(1);
  EXPECT_EQ(Text("Balance"), "100");

  // The next increase comes from the player's runner again, once the swarm has set off.
  first = canvas.childCount();
  SetBalance(103);
  game.RunFrames(1);
  const Vector3 screenCentre(game->screenSize() / 2.0f, 0);
  // These leave one after another from the screen centre, so none shows there after one frame,
  // while all three do 0.625 seconds later.
  EXPECT_EQ(swarm(first, screenCentre), std::vector<bool>(3, false));
  game.Run(0.625);
  EXPECT_EQ(swarm(first, screenCentre), std::vector<bool>(3, true));
}

TEST_F(RankPanelTest, OpensWhenTheRewardIsDueAndSurvivesAnUnreadableTime) {
  Win(1);
  SkipHours(25);
  Restart();
  // With the reward due, the panel takes the player straight to the Rank node instead of Start.
  EXPECT_EQ(node(), "Rank");

  // A time that cannot be read starts a new full day and leaves the wins alone.
  game->settings().SetString("nextRewardTime", "soon");
  Restart();
  EXPECT_EQ(node(), "Start");
  EXPECT_EQ(Text("Left"), "23h \n59min");
  EXPECT_EQ(panel().winCount, 1);
}

}  // namespace
}  // namespace vaultrix

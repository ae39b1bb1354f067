/*
 * Covers what runners can pick up: diamonds, coins and the golden snitch. The diamond tests check
 * who gets paid and when, including at the upper end of the counter. The snitch is checked in
 * three ways: its path as a plain function, how often it appears over many load events, and whole
 * runs in which it is caught or missed. `LoadWithBonus` forces it to appear, so those runs do not
 * depend on chance.
 */
#include <climits>

#include "race/course_test.h"
#include "race/pickups/diamond_behavior.h"
#include "race/pickups/golden_snitch.h"

namespace vaultrix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using PickupsTest = CourseTest;

TEST_F(PickupsTest, ThePlayerEarnsADiamondOnceAndItsBurstOutlivesIt) {
  Load(
      R"({ "template": "diamond", "position": [0, 1, 5], "repeat": { "count": 3, "step": [0, 0, 1] } },
          { "name": "Coin", "template": "trigger", "position": [0, 0, 9], "components": { "Coins": {} } })");
  EXPECT_TRUE(Object("Gem").active());
  // Three diamonds would take the counter one past `INT_MAX`; it has to stop there instead of
  // wrapping. The level's own counter still shows 3.
  data().diamondsNumber.setValue(INT_MAX - 2);
  manager().StartLevel();
  RunPast(15);

  EXPECT_EQ(data().diamondsLevelNumber.value(), 3);
  EXPECT_EQ(data().diamondsNumber.value(), INT_MAX);
  EXPECT_EQ(Requests("DiamondPickUp").size(), 3);
  EXPECT_THAT(PositionsOf<DiamondBehavior>(), IsEmpty());
  // The diamonds are gone by now, but the burst of the first remains where it was collected.
  EXPECT_THAT(PositionOf("Burst"), IsAt(0, 1, 5));
  EXPECT_EQ(engine().scenes().FindObject("Coin"), nullptr);
}

TEST_F(PickupsTest, TheOpponentTakesDiamondsForNothingAndNobodyDoesInTheMenu) {
  // The shared lane moves them one unit to the right: onto the player, and into the other's way.
  Load(R"({ "template": "diamond", "position": [0, 1, 0] },
          { "template": "diamond", "position": [-2, 1, 5] })",
       2);
  Run(0.5);
  // Still in the menu, the player leaves the diamond it was standing on. Starting the level then
  // finds no overlap that could count as a pickup.
  player().transform().setPosition({1, 1, 3});
  RunFrames(2);
  manager().StartLevel();
  Run(2);
  // The opponent has taken the diamond in its way; the one the player stood on is left.
  EXPECT_THAT(PositionsOf<DiamondBehavior>(), ElementsAre(IsAt(1, 1, 0)));
  EXPECT_EQ(data().diamondsNumber.value(), 0);
  EXPECT_THAT(Requests("DiamondPickUp"), IsEmpty());
}

TEST(GoldenSnitchPath, FollowsTheTopOfEachRowAndDipsOnlyAfterTheLastPeak) {
  // Deliberately out of order. At z = 10.1 and 10.9 the higher one stands for the row, and at 20
  // and 20.5, equally high, the first does. The one at 15 is left out because it would dip before
  // the peak of 6 at z = 20. After that peak the path may sink, so 25 and 30 both stay.
  const std::vector<Vector3> diamonds = {{0, 1, 30}, {1, 4, 10.9f}, {0, 2, 10.1f}, {0, 1, 15},
                                         {0, 6, 20}, {2, 6, 20.5f}, {0, 3, 25}};
  EXPECT_THAT(GoldenSnitch::PathOver({0, 1, 4}, diamonds),
              ElementsAre(IsAt(0, 1, 4), IsAt(1, 4, 10.9f), IsAt(0, 6, 20), IsAt(0, 3, 25),
                          IsAt(0, 1, 30)));
}

class GoldenSnitchTest : public CourseTest {
 protected:
  GoldenSnitchTest() {
    mainObjects = R"({ "name": "Bonus",
      "components": { "GoldenSnitch": { "SpawnOffset": [5, 0, 6] }, "Body": { "useGravity": false } },
      "children": [{ "layer": "Pickup", "components": { "GoldenSnitchTrigger": {},
                     "SphereCollider": { "radius": 1, "isTrigger": true } } }] },)";
  }

  /// A level whose last diamond is at that height.
  void LoadWithBonus(float height) {
    // The diamond at z = 70 lies beyond the stairs at 60 and is no waypoint, so the path ends at
    // the one at z = 40.
    Load(fmt::format(R"({{ "template": "diamond", "position": [0, {}, 40] }},
      {{ "template": "diamond", "position": [0, 9, 70] }},
      {{ "position": [0, 0, 60], "components": {{ "EndingStairs": {{ "stepMaterial": "red" }} }} }})",
                     height));
    // Needs the scene that `Load` opened, and has to come before the reload that decides whether
    // the bonus appears.
    bonus().ForceGoldenSnitch();
    Reload(4);
    manager().StartLevel();
  }
  GoldenSnitch& bonus() { return Get<GoldenSnitch>("Bonus"); }
};

TEST_F(GoldenSnitchTest, ComesOutInOneLevelOfFiveFromTheFourthOn) {
  Load("");
  // Sends the load event again and again without loading anything, which makes a thousand tries
  // cheap.
  const auto appearances = [this](int level) {
    data().levelCurrentScene.setValue({});  // So that no race is set up.
    data().levelNumber.setValue(level);
    int count = 0;
    for (int load = 0; load < 1000; ++load) {
      data().onLevelLoaded.Dispatch();
      EXPECT_EQ(data().gameInstance.hasGoldenSnitched, Object("Bonus").active());
      count += Object("Bonus").active() ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(appearances(3), 0);
  // One in five of 1000 is 200. The standard deviation is about 12.6, so 40 leaves room for
  // roughly three of them.
  EXPECT_NEAR(appearances(4), 200, 40);
}

TEST_F(GoldenSnitchTest, LeadsThePlayerUntilItIsCaughtAndGivesFever) {
  LoadWithBonus(1);
  // `SpawnOffset` is (5, 0, 6) and the player stands at (0, 1, 0). The bonus comes out 6 ahead but
  // at the player's x, not 5 to the side.
  EXPECT_THAT(PositionOf("Bonus"), IsAt(0, 1, 6, 0.1f));
  ASSERT_TRUE(RunUntil([this] { return player().isFever; }));
  EXPECT_GT(PositionOf("Player").z, 15);
  EXPECT_FALSE(Object("Bonus").active());
  manager().LevelEndingComplete();
  EXPECT_THAT(infos, Contains("Golden Snitch Catched"));
  EXPECT_THAT(infos, testing::Not(Contains("Golden Snitch not Catched")));
}

TEST_F(GoldenSnitchTest, HaltsAtItsLastWaypointAndIsReportedWhenMissed) {
  // At a height of 12 the last waypoint is out of the runner's reach, so the player passes below
  // it.
  LoadWithBonus(12);
  RunPast(70);
  EXPECT_THAT(PositionOf("Bonus"), IsAt(1, 12, 39.5f, 2.5f));
  manager().LevelEndingComplete();
  EXPECT_FALSE(player().isFever);
  EXPECT_THAT(infos, Contains("Golden Snitch not Catched"));
}

}  // namespace
}  // namespace vaultrix

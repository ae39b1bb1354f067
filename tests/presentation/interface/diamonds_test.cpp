/*
 * Tests the buttons that sell upgrades for diamonds and the labels that count diamonds. Both react
 * to the balance channel, which the tests set directly. UpgradeTest reopens its scene to show what
 * is saved between runs; CounterTest opens a label beside a target icon and counts the images that
 * fly between them.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "interface_test.h"
#include "presentation/interface/diamonds/diamonds_number.h"
#include "presentation/interface/diamonds/upgrade_button.h"

namespace vaultrix {
namespace {

class UpgradeTest : public InterfaceTest {
 protected:
  // Reopens the scene with one button of the given type. The saved data stays, so levels and
  // balance have to come back from it.
  void Restart(std::string_view type) {
    OpenOnCanvas(fmt::format(R"([{{ "name": "Buy", "template": "group", "components": {{
        "Button": {{}}, "ButtonFeedback": {{}},
        "UpgradeButton": {{ "upgradeType": "{}", "hand": "Hand", "arrows": "Hand", "level": "Level",
                           "price": "Price", "tutoPanel": "Hint" }} }},
      "children": [{{ "name": "Hand" }}, {{ "name": "Hint", "active": false }},
        {{ "name": "Level", "template": "label" }}, {{ "name": "Price", "template": "label" }}] }}])",
                             type));
  }

  void Buy() { game.Get<UpgradeButton>("Buy").Upgrade(); }
  bool usable() { return game.Get<engine::Button>("Buy").usable(); }
  float alpha() { return game.Get<engine::CanvasGroup>("Buy").alpha; }

  void StartTheGame() {
    game.data().onGameStart.Dispatch();
    // Leaves time after the start event for the bonus to reach the balance.
    game.Run(0.6);
  }
};

TEST_F(UpgradeTest, IsRevealedForGoodOnceItIsAffordable) {
  Restart("Trampoline");
  SetBalance(49);
  Buy();
  EXPECT_EQ(alpha(), 0);
  // The first price is 50, so 49 leaves the button hidden and 50 reveals it.
  SetBalance(50);
  EXPECT_TRUE(usable());
  EXPECT_TRUE(game.Object("Hint").active());

  Buy();
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(game.data().trampolinesUpgrade.value(), 1);
  EXPECT_FALSE(game.Object("Hint").active());
  Restart("Trampoline");
  // The balance is 0 again, so the button cannot be used, but having been revealed once it stays
  // visible.
  EXPECT_EQ(alpha(), 1);
  EXPECT_FALSE(usable());
  EXPECT_EQ(game.data().trampolinesUpgrade.value(), 1);
}

TEST_F(UpgradeTest, PricesAndSpeedFollowTheLevelAcrossRestarts) {
  Restart("Speed");
  SetBalance(1000);
  // Each price is 1.2 times the one before with the fraction dropped: 72 * 1.2 = 86.4 shows as 86.
  for (const char* shown : {"LV. 0 50", "LV. 1 60", "LV. 2 72", "LV. 3 86", "LV. 4 103"}) {
    EXPECT_EQ(Text("Level") + " " + Text("Price"), shown);
    Buy();
    Restart("Speed");
  }
  Buy();
  // The five prices add up to 371, and 1000 - 371 = 629, so the purchase tried at the top level
  // cost nothing.
  EXPECT_EQ(Balance(), 629);
  EXPECT_EQ(Text("Level"), "MAX");
  EXPECT_FALSE(usable() || game.Object("Price").active() || game.Object("Hand").active());
  // The full speed upgrade sets the time scale to 1.2, and the physics step grows with it: 0.02 *
  // 1.2 = 0.024.
  EXPECT_FLOAT_EQ(game->time().fixedStep(), 0.024f);

  // A stored level far above the top one must give the top speed, not a scale computed from it.
  game->settings().SetInt("SpeedLevel", INT32_MAX);
  Restart("Speed");
  EXPECT_FLOAT_EQ(game->time().timeScale(), 1.2f);
}

TEST_F(UpgradeTest, TheDailyBonusComesOnceADayAndStopsAtTheLargestBalance) {
  Restart("Offline");
  SetBalance(1110);
  Buy();
  Buy();
  StartTheGame();
  // The two levels cost 50 + 60, leaving 1000, and no bonus comes on the day of purchase.
  EXPECT_EQ(Balance(), 1000);

  // Less than 24 hours is enough for the next bonus, and a second start straight afterwards adds
  // nothing.
  SkipHours(16);
  StartTheGame();
  StartTheGame();
  EXPECT_EQ(Balance(), 1100);

  // At this level the bonus is a tenth of the balance: 1000 gives 100. Here it would be 210
  // million, and the sum would exceed the int range, so it stops at the maximum.
  SetBalance(2'100'000'000);
  SkipHours(24);
  StartTheGame();
  EXPECT_EQ(Balance(), INT32_MAX);
}

class CounterTest : public InterfaceTest {
 protected:
  void Open(std::string_view fields) {
    OpenOnCanvas(fmt::format(R"([{{ "name": "Icon", "template": "image", "position": [0, 300, 0] }},
      {{ "name": "Count", "template": "label", "components": {{ "DiamondsNumber": {{ {} }} }} }}])",
                             fields));
  }

  // Flying diamonds are added to the canvas beside Icon and Count, which are the 2 taken off.
  int flying() { return game.Object("Canvas").childCount() - 2; }
};

TEST_F(CounterTest, EachTypeShowsItsFigure) {
  // With 21 earned at a multiplicator of 3, the level without bonus is 21 / 3 = 7 and the bonus 21
  // - 7 = 14. The overall figure without it is 1021 - 14 = 1007.
  for (const auto& [type, text] : {std::pair{"Overall", "1,021"},
                                   {"OverallNoBonus", "1,007"},
                                   {"Level", "21"},
                                   {"LevelNoBonus", "7"},
                                   {"Bonus", "14"},
                                   {"Multiplicator", "x3"}}) {
    Open(fmt::format(R"("diamondsNumberType": "{}", "textAnimations": false)", type));
    game.data().diamondsLevelNumber.setValue(21);
    game.data().diamondsMultiplicator.setValue(3);
    SetBalance(1021);
    EXPECT_EQ(Text("Count"), text);
  }
}

TEST_F(CounterTest, AnIncreaseFliesInAsALimitedSwarmAndCountsToTheExactValue) {
  Open(R"("spawnDiamonds": true, "diamondTemplate": "image", "tweenTarget": "Icon")");
  // Needs more digits than a float holds, so counting in floats would miss the final 1. It also
  // calls for far more diamonds than the limit of 100.
  SetBalance(2'000'000'001);
  EXPECT_EQ(flying(), 100);
  game.Run(0.9);
  // The count waits until diamonds reach the icon.
  EXPECT_EQ(Text("Count"), "0");
  game.Run(0.7);
  const Vector3 icon = game.Object("Icon").transform().position();
  // Child 2 is the first diamond, after Icon and Count.
  EXPECT_NEAR(game.Object("Canvas").child(2).transform().position().y, icon.y, 5);
  game.Run(1);
  EXPECT_EQ(Text("Count"), "2,000,000,001");
  EXPECT_EQ(flying(), 0);

  // A decrease shows at once and without a swarm; the following change to 0 leaves 60 on the
  // label.
  SetBalance(60);
  SetBalance(0);
  EXPECT_EQ(Text("Count"), "60");
  EXPECT_EQ(flying(), 0);
}

}  // namespace
}  // namespace vaultrix

/*
 * Exercises single-value channels: the order in which listeners run, how a value is restored, and
 * how it is saved between runs. Listeners run newest first and on every write, even when the value
 * stays the same. Restoring depends on the data type given in the content, and for a saved
 * variable the settings store replaces the field as the source of the value.
 */
#include "channels/channel_test.h"
#include "channels/errors.h"
#include "engine/services/settings_store.h"

namespace TavikData {
namespace {

using Variable = ChannelTest;

TEST_F(Variable, EveryWriteCallsTheListenersNewestFirst) {
  Open(R"("score": {"type": "IntVar"})");
  auto& score = game.Asset<IntVar>("score");
  score.BindListener(Noting<int>("a"));
  score.BindListener(Noting<int>("b"));

  score.setValue(3);
  score.setValue(3);
  score.Dispatch();
  EXPECT_THAT(Heard(), ElementsAre("b 3", "a 3", "b 3", "a 3", "b 3", "a 3"));
}

TEST_F(Variable, OnlyATypedListenerIsRefusedTwice) {
  Open(R"("score": {"type": "IntVar", "_value": 4, "_dataType": "STRUCT"})");
  auto& score = game.Asset<IntVar>("score");
  EXPECT_TRUE(score.BindListener({&diary(), &Diary::Number}));
  // The second binding is refused because the same object and method are already bound, and a
  // refused listener is not called despite the true. The one "4" comes from automatically
  // announcing nothing twice.
  EXPECT_FALSE(score.BindListener({&diary(), &Diary::Number}, true));
  EXPECT_THAT(Heard(), ElementsAre("4"));

  const Listener<> plain = Noting("plain");
  score.BindListener(plain);
  // A listener without a value is not checked for duplicates, so it is bound and called twice.
  score.BindListener(plain);
  score.setValue(5);
  EXPECT_THAT(Heard(), ElementsAre("plain", "plain", "5"));
}

TEST_F(Variable, ListenersAfterANestedWriteStillHearTheOuterValue) {
  Open(R"("score": {"type": "IntVar"})");
  auto& score = game.Asset<IntVar>("score");
  score.BindListener(Noting<int>("late"));
  // Bound last, this listener runs first. Writing 1 makes it write 2, whose announcement finishes
  // inside the outer one; "late" then still gets the outer 1. A listener's argument can therefore
  // be older than the value now stored.
  score.BindListener({&diary(), [&](int value) {
                        if (value == 1) score.setValue(2);
                      }});

  score.setValue(1);
  EXPECT_THAT(Heard(), ElementsAre("late 2", "late 1"));
  EXPECT_EQ(score.value(), 2);
}

TEST_F(Variable, RestoresByItsDataTypeAndResetFlag) {
  Open(R"("untyped": {"type": "IntVar", "_value": 1},
          "kept": {"type": "StringVar", "_value": "first", "_dataType": "CLASS"},
          "reset": {"type": "Vector2Var", "_value": [1, 2], "_dataType": "STRUCT",
                    "_resetOnSceneChange": true})");
  auto& kept = game.Asset<StringVar>("kept");
  auto& reset = game.Asset<Vector2Var>("reset");
  // Without a data type the given 1 is not restored, and the variable starts at 0.
  EXPECT_EQ(game.Asset<IntVar>("untyped").value(), 0);
  EXPECT_EQ(kept.value(), "first");

  // kept has no reset flag, so the scene change leaves it missing instead of bringing back
  // "first".
  kept.setValue(std::nullopt);
  reset.setValue({5, 5});
  reset.BindListener(Noting<engine::Vector2>("reset"));
  ChangeActiveScene();
  EXPECT_THAT(Heard(), ElementsAre("reset (1, 2)"));
  EXPECT_EQ(kept.ToString(), "<missing runtime>");
}

TEST_F(Variable, AFailedRestoreIsLoggedAndPassedOn) {
  Open(R"("odd": {"type": "Vector3Var", "_dataType": "ARRAY"})");
  // Clearing whatever loading logged leaves just the message of the explicit call below.
  game.errors.clear();
  EXPECT_THROW(game.Asset<Vector3Var>("odd").SetToDefault(), InvalidCast);
  EXPECT_THAT(game.errors, ElementsAre("Automatic reset behaviour for Vector3Var failed. Please "
                                       "override Vector3Var.OnRestore()."));
}

TEST_F(Variable, ATypeThatCannotBeSavedWarnsAndIsNotRestored) {
  Open(R"("spot": {"type": "Vector3Var", "_value": 1, "_dataType": "STRUCT", "_save": true})");
  auto& spot = game.Asset<Vector3Var>("spot");
  spot.setValue(engine::Vector3(2));
  // With saving requested for an unsupported type, the default is not applied and the 2 stays.
  spot.SetToDefault();
  EXPECT_EQ(spot.value(), engine::Vector3(2));

  const char* warning =
      "Vector3 is not a supported type for automatic saving. spot won't be saved.";
  EXPECT_THAT(game.warnings, ElementsAre(warning, warning));
}

TEST_F(Variable, SavedValuesComeBackInTheNextRun) {
  const tests::TemporaryFolder folder;
  game.options.dataFolder = folder.path();
  Open(R"("level": {"type": "IntVar", "_value": 5, "_save": true},
          "time": {"type": "FloatVar", "_save": true},
          "muted": {"type": "BoolVar", "_save": true},
          "nick": {"type": "StringVar", "_save": true},
          "combo": {"type": "IntVar"})");
  // Keys are "_plix" followed by the asset's name. Nothing is stored yet, so the initial 5 is what
  // gets loaded.
  EXPECT_THAT(game.infos, testing::Contains("Loading _plixlevel: 5"));
  EXPECT_EQ(game.Asset<StringVar>("nick").value(), std::nullopt);
  game.Asset<IntVar>("level").setValue(7);
  game.Asset<FloatVar>("time").setValue(1.5f);
  game.Asset<BoolVar>("muted").setValue(true);
  game.Asset<StringVar>("nick").setValue("Ann");
  game.Asset<IntVar>("combo").setValue(9);

  // The next access works on a new run that reads the same data folder.
  game.Quit();
  EXPECT_EQ(game.Asset<IntVar>("level").value(), 7);
  EXPECT_EQ(game.Asset<FloatVar>("time").value(), 1.5f);
  EXPECT_EQ(game.Asset<StringVar>("nick").value(), "Ann");
  // A bool is stored as a whole number, 1 for true.
  EXPECT_EQ(game->settings().GetInt("_plixmuted"), 1);
  EXPECT_THAT(game.infos, testing::Contains("Loading _plixmuted: True"));
  EXPECT_FALSE(game->settings().Has("_plixcombo"));
  // The folder is a local and is destroyed before the fixture's game, so the game has to end
  // first.
  game.Quit();
}

TEST_F(Variable, WhileSavingTheStoreIsTheTruth) {
  Open(R"("muted": {"type": "BoolVar", "_value": true, "_dataType": "STRUCT", "_save": true})");
  auto& muted = game.Asset<BoolVar>("muted");
  muted.BindListener(
      {&diary(), [&] { diary().Number(game->settings().GetInt("_plixmuted", -1)); }});
  EXPECT_TRUE(muted.value());

  muted.setValue(false);
  EXPECT_THAT(Heard(), ElementsAre("0"));

  // The value is read from the store each time, and 1 alone counts as true: a stored 2 reads as
  // false.
  for (const int stored : {1, 2}) {
    game->settings().SetInt("_plixmuted", stored);
    EXPECT_EQ(muted.value(), stored == 1);
  }
  // The initial true is not brought back while saving is on, and nothing is announced.
  muted.SetToDefault();
  EXPECT_FALSE(muted.value());
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace TavikData

/*
 * Checks what the player sees of an opponent: its flag and name, the tag that shows them and the
 * crown over the leader. The flag tests work on the shipped list, loaded under a chosen culture.
 * The tag and crown tests place the object in a scene and compare its position or direction with
 * worked-out values.
 */
#include <set>

#include "engine/ui/graphics.h"
#include "race/course_test.h"
#include "race/opponents/flag_list.h"

namespace vaultrix {
namespace {

using testing::ElementsAre;

class OpponentsTest : public CourseTest {
 protected:
  FlagList& ShippedFlags(const char* culture) {
    // The culture has to be set before `Load` starts the game.
    options.culture = culture;
    PutShipped("assets/flags.json");
    Link("flags", "Flags");
    Load("");
    return *data().flags;
  }
};

TEST_F(OpponentsTest, ThePlayersOwnFlagIsFoundInAnyCulture) {
  // The flag follows the region, not the language: "fr-CI" gives "ci". The region in "es-419" is a
  // number and not a country, so it falls back to "us".
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de"}, {"ja-JP", "jp"}, {"tr-TR", "tr"}, {"fr-CI", "ci"}, {"es-419", "us"}};
  for (const auto& [culture, flag] : cases) {
    EXPECT_EQ(ShippedFlags(culture).GetUserFlag()->name(), flag);
  }
}

TEST_F(OpponentsTest, EveryShippedFlagAndNameCanBeStoredAndFoundAgain) {
  FlagList& flags = ShippedFlags("en-US");
  EXPECT_THAT(errors, testing::IsEmpty());
  EXPECT_EQ(flags.flagsCountries.size(), flags.regions.size());
  for (const auto& [country, flag] : flags.flagsCountries) {
    EXPECT_EQ(flags.GetFlag(flag->name()), flag.get());
    EXPECT_TRUE(exists(tests::ShippedContentFolder() / flag->file)) << flag->file;
  }
  // An unknown country gets the flag of the United States.
  EXPECT_EQ(flags.GetFlag("Atlantis"), flags.GetFlag("United States"));

  std::set<std::string> drawn;
  for (size_t i = 0; i < flags.userNames.size(); ++i) drawn.insert(flags.GetRandomUsername());
  // As many draws as there are names give that many different ones, so no name comes twice before
  // the list is used up. The draw after that starts over.
  EXPECT_EQ(drawn.size(), flags.userNames.size());
  EXPECT_THAT(drawn, testing::Each(Not(testing::HasSubstr(","))));
  EXPECT_THAT(drawn, testing::Contains(flags.GetRandomUsername()));
}

TEST_F(OpponentsTest, AnEmptyFlagListSaysSo) {
  Load("");
  const auto flags = engine().assets().Make<FlagList>();
  EXPECT_EQ(flags->GetUserFlag(), nullptr);
  EXPECT_EQ(flags->GetRandomFlag(), nullptr);
  EXPECT_EQ(flags->GetRandomUsername(), "");
  // Three calls come back empty, but just two messages appear: one for flags and one for names.
  EXPECT_THAT(errors, ElementsAre("No Flag to return!", "No Username to return!"));
}

TEST_F(OpponentsTest, TheTagShowsTheOpponentAndStaysUprightFacingTheCamera) {
  mainObjects = R"({ "position": [-3, 9, -4], "components": { "Camera": {} } },)";
  Load(R"({ "name": "Tag", "components": { "Rect": {}, "Canvas": { "space": "World" },
    "Label": {}, "Image": {}, "BotUsername": { "username": ".", "flag": "." } } })");
  // The name is set before the reload because the tag takes it up with the level.
  data().gameInstance.botUsername = "Hopper";
  Reload(1);
  EXPECT_EQ(Get<engine::Label>("Tag").text(), "Hopper");
  // From the camera to the tag at the origin is (3, -9, 4). Without the height that is (3, 0, 4),
  // of length 5, which gives (0.6, 0, 0.8).
  EXPECT_THAT(Object("Tag").transform().forward(), IsAt(0.6f, 0, 0.8f));
}

TEST_F(OpponentsTest, TheCrownShowsInRacesAndFliesToTheLeader) {
  mainObjects = R"({ "name": "Crown", "components": { "CrownBehavior": {} } },)";
  Play(R"({ "template": "line", "position": [0, 0, 90] })");
  EXPECT_FALSE(Object("Crown").active());

  Reload(2);
  manager().StartLevel();
  bot().canMove = player().canMove = false;
  Carry(1);  // Or it would die of standing still.
  Run(2);
  // The player stands at (1, 1, 0), so the crown floats 1.26 above it and 0.05 behind. The same
  // offset over the opponent at (-1, 1, 10) gives the last position below.
  EXPECT_THAT(PositionOf("Crown"), IsAt(1, 2.26f, -0.05f));
  bot().TeleportBotToPos({-1, 1, 10});
  Run(0.2);
  // Still under way after 0.2 seconds: the crown flies across and does not jump.
  EXPECT_LT(PositionOf("Crown").z, 5);
  Run(2);
  EXPECT_THAT(PositionOf("Crown"), IsAt(-1, 2.26f, 9.95f));
  manager().MainMenu();
  EXPECT_FALSE(Object("Crown").active());
}

}  // namespace
}  // namespace vaultrix

/*
 * Checks where the game settings come from: the built-in candidates, config.json in the data
 * folder, or a file fetched from a server at launch. A variable draws one of its candidates and
 * stores the choice, and later launches load that choice as long as it is still among the
 * candidates. The tests prepare the store, the file or the server first and then launch, which
 * returns once the settings are initialized. Two tests at the end call SetValues on variables of
 * their own.
 */
#include "flow/data/remote_var.h"
#include "flow/data/service_game.h"
#include "support/loopback_server.h"

namespace vaultrix {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using tests::LoopbackServer;

constexpr const char* kSpeedKey = "_plixRemoteVariable_playerSpeed";
// 11.5 isn't among the built-in speeds 7, 8.5 and 10, so seeing it proves that this file was used.
constexpr const char* kFastFile = R"({ "version": "3", "playerSpeed": { "values": [11.5] } })";

class RemoteSettingsTest : public tests::ServiceGame {
 protected:
  GameSettings& settings() { return game.data().gameSettings; }
  // The address ends in a slash, and the name of the file, made of bundle identifier and version,
  // follows it directly.
  void LaunchWith(const std::string& server) {
    SetApp("dataServer", server + "/data/");
    Launch();
  }
};

// With neither a server nor a file, the launch logs one error and draws from the built-in
// candidates. The launches with seeds 2 to 5 could each draw differently, so an unchanged text
// means that the first choices were loaded.
TEST_F(RemoteSettingsTest, AnInstallDrawsOnceAndKeepsItsValues) {
  Launch();
  EXPECT_THAT(game.errors, ElementsAre("Cannot load Game Settings!"));
  EXPECT_THAT(game.infos, Contains(StartsWith("Choosing ")).Times(4));
  EXPECT_THAT(settings().playerSpeed.value, AnyOf(7, 8.5f, 10));
  const std::string drawn = settings().GetSerialized();

  for (game.options.seed = 2; game.options.seed < 6; ++game.options.seed) {
    Launch();
    EXPECT_EQ(settings().GetSerialized(), drawn);
  }
}

// The stored 8.5 is loaded first, isn't found in the server's list of 11.5 alone, and is therefore
// reset, drawn again and stored anew.
TEST_F(RemoteSettingsTest, TheServersCandidatesReplaceAChoiceThatIsNotAmongThem) {
  game->settings().SetFloat(kSpeedKey, 8.5f);
  const LoopbackServer server({.body = kFastFile});
  LaunchWith(server.address());

  EXPECT_EQ(server.requests().at(0).path, "/data/com.example_1.2.json");
  EXPECT_THAT(game.errors, IsEmpty());
  EXPECT_THAT(game.infos,
              testing::IsSupersetOf({"Loading 8.5 for playerSpeed", "Resetting playerSpeed",
                                     "Choosing 11.5 for playerSpeed"}));
  EXPECT_EQ(settings().version, "3");
  EXPECT_EQ(game->settings().GetFloat(kSpeedKey), 11.5f);
  EXPECT_EQ(PlixSettings::serializableSettings["playerSpeed"], "11.5");
}

TEST_F(RemoteSettingsTest, ABadServerLeavesTheEarlierFileInForce) {
  ASSERT_FALSE(game->files().Write("config.json", kFastFile));
  const auto expectEarlierFile = [&](const std::string& server) {
    LaunchWith(server);
    EXPECT_TRUE(game->files().Read("config.json") == kFastFile);
    EXPECT_EQ(settings().playerSpeed.value, 11.5f);
    EXPECT_THAT(game.errors, IsEmpty());
  };

  expectEarlierFile(LoopbackServer::RefusingAddress());
  // In order: an error status with a readable body, an answer after five seconds, a web page, a
  // list in place of an object, a text cut short, brackets nested 500,000 deep, and a valid object
  // padded beyond a million bytes. None may replace the file or log an error.
  const LoopbackServer::Answer answers[] = {
      {.status = 500, .body = "{}"},
      {.body = "{}", .delay = 5s},
      {.body = "<html>Welcome to our hotel</html>"},
      {.body = "[1]"},
      {.body = R"({ "version": )"},
      {.body = std::string(500'000, '[')},
      {.body = "{}" + std::string(1'100'000, ' ')},
  };
  for (const auto& answer : answers) {
    // Names the failing answer by its first 20 characters, as two of the bodies are huge.
    SCOPED_TRACE(answer.body.substr(0, 20));
    // The temporary server lives until the end of the whole expression, so it is still there
    // during the launch inside the call.
    expectEarlierFile(LoopbackServer(answer).address());
  }
}

// Each field is judged by itself. A number as version, 1e300 for a float, a list with one text
// among its numbers, a bare true in place of an object and a text of 3000 characters are logged
// and skipped. The mixed speed list is dropped whole, so 20 isn't taken from it. An empty list
// logs nothing and leaves the candidates as they were.
TEST_F(RemoteSettingsTest, FieldsOfTheWrongKindAreLoggedAndSkipped) {
  ASSERT_FALSE(game->files().Write("config.json", fmt::format(R"({{
    "version": 3,
    "playerSpeed": {{ "value": 1e300, "values": [20, "fast"] }},
    "grayscaledTrampolines": true,
    "breakTrampolinesOnGeometry": {{ "value": true }},
    "changeFloorColor": {{ "values": [] }},
    "plixDataUrl": {{ "value": "{}", "values": ["there"] }} }})",
                                                              std::string(3000, 'x'))));
  Launch();

  EXPECT_THAT(game.errors, ElementsAre(HasSubstr("version"), HasSubstr("playerSpeed.value"),
                                       HasSubstr("playerSpeed.values"), HasSubstr("grayscaled"),
                                       HasSubstr("plixDataUrl.value")));
  EXPECT_THAT(settings().playerSpeed.values, ElementsAre(7, 8.5f, 10));
  EXPECT_THAT(settings().changeFloorColor.values, ElementsAre(true, false));
  EXPECT_TRUE(settings().breakTrampolinesOnGeometry.value);
  // Although the value beside it was refused, the list of candidates was still read, and its
  // single entry is drawn.
  EXPECT_EQ(settings().plixDataUrl.value, "there");
}

// The address in app.json refuses connections, so 11.5 can only have come through the environment
// variable. It is removed right after the launch, as it would otherwise affect later tests in the
// same process.
TEST_F(RemoteSettingsTest, TheEnvironmentOverridesTheServersAddress) {
  const LoopbackServer server({.body = kFastFile});
  setenv("VAULTRIX_DATA_SERVER", (server.address() + "/data/").c_str(), 1);
  LaunchWith(LoopbackServer::RefusingAddress());
  unsetenv("VAULTRIX_DATA_SERVER");
  EXPECT_EQ(settings().playerSpeed.value, 11.5f);
}

// With the override on, the first candidate, 3, replaces the 9 without a draw. The flag is static
// and must be switched back before another test runs.
TEST_F(RemoteSettingsTest, OverriddenVariablesTakeTheFirstCandidateAndStoreNothing) {
  RemoteInt lives("lives");
  lives.values = {9};
  PlixSettings::overrideValues = true;
  lives.SetValues(game.engine(), {3, 5});
  PlixSettings::overrideValues = false;
  EXPECT_EQ(lives.value, 3);
  EXPECT_FALSE(game->settings().Has("_plixRemoteVariable_lives"));
}

// The stored text is cut short and can't be parsed. With a single candidate the draw has one
// possible result, which is then stored as JSON. The one error logged is the warning against using
// this type.
TEST_F(RemoteSettingsTest, TheGenericVariableKeepsJsonAndReplacesWhatItCannotRead) {
  game->settings().SetString("_plixRemoteVariable_prices", "[1,");
  RemoteVar<std::vector<int>> prices("prices");
  prices.SetValues(game.engine(), {{1, 2}});
  EXPECT_THAT(prices.value, ElementsAre(1, 2));
  EXPECT_EQ(game->settings().GetString("_plixRemoteVariable_prices"), "[1,2]");
  EXPECT_THAT(game.errors, ElementsAre("Do not use RemoteVar yet."));
}

}  // namespace
}  // namespace vaultrix

/*
 * Plays levels through the real managers and checks what leaves the game: the calls logged in
 * analytics.jsonl and the replays posted to a local HTTP server. The data folder outlives Launch,
 * so a test can launch again and see which reports are held back as already sent. TakeCalls
 * empties the log as it reads it, so each expectation covers just the calls since the one before.
 * Replay tests start with LaunchWith, which sets the endpoint first, and must let the requests
 * finish before they look at the server.
 */
#include "flow/analytics/analytics.h"

#include <sstream>

#include "engine/services/device.h"
#include "flow/data/service_game.h"
#include "flow/runner.h"
#include "support/loopback_server.h"

namespace vaultrix {

/// Stands in for the race's class, which the flow knows only by name.
class PlayerBehavior final : public Runner {
 public:
  void Death() override {}
  // The same 3 has to turn up as trampolineCount in the replay that the touch test reads.
  int trampolineCount() const override { return 3; }
};

namespace {

using namespace std::chrono_literals;
using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using tests::LoopbackServer;

// Serves both as the header value the server should receive and as the text that must never reach
// the log.
constexpr const char* kApiKey = "top-secret";

class AnalyticsTest : public tests::ServiceGame {
 protected:
  // Looked up at each call, so that it belongs to the present launch and not to one that has been
  // quit.
  Analytics& analytics() { return game.Get<Analytics>("Managers"); }

  // The endpoint goes into app.json before Launch, because Launch is what opens the game on those
  // settings.
  void LaunchWith(const std::string& server) {
    SetApp("replayEndpoint", server + "/replays");
    SetApp("replayApiKey", kApiKey);
    Launch();
  }

  /// The calls to both services since this was last asked, each as its values.
  std::vector<std::string> TakeCalls() {
    // A log that does not exist reads as empty text and gives an empty list, which is how a launch
    // that reports nothing shows up.
    std::istringstream lines(game->files().Read("analytics.jsonl").value_or(""));
    game->files().Delete("analytics.jsonl");
    std::vector<std::string> calls;
    for (std::string line; std::getline(lines, line);) {
      Json call = Json::parse(line);
      std::string text = call["event"];
      call.erase("service");
      call.erase("event");
      // dump() writes values as JSON, so strings keep their quotes and numbers their decimals: a
      // finished level reads gameFinished "1" false 0.0. The names of the fields are lost, so a
      // test relies on their order.
      for (const Json& value : call) text += " " + value.dump();
      calls.push_back(text);
    }
    return calls;
  }

  int ReplayFiles() {
    // Looks at the top of the data folder alone, without its subfolders, and tells replays from
    // the other files there by how their names begin.
    return static_cast<int>(std::ranges::count_if(
        std::filesystem::directory_iterator(folder.path()),
        [](const auto& file) { return file.path().filename().string().starts_with("Vaultrix"); }));
  }
};

// The second main menu adds nothing to the three opening events, and neither does a second launch
// on the same day. UniqueFail is sent for the first loss on a level and stays away after the
// relaunch, so that it was sent must be stored on disk. LevelDuration and LevelWinRate come again
// with each result.
TEST_F(AnalyticsTest, ReportsLevelsAndSendsOneTimeEventsOnce) {
  Launch();
  game.manager().MainMenu();
  game.manager().MainMenu();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("ManualRetention:Testing:0", "ManualTotalPlaytime:Testing:100",
                          "GlobalScore:Testing:1 0.0"));
  Play(false);
  EXPECT_THAT(TakeCalls(),
              ElementsAre(R"(gameStarted "1")", "LevelCompletion:Testing:BigHill 0.0",
                          R"(gameFinished "1" false 0.0)", "LevelDuration:Testing:1:Fail 5.0",
                          "UniqueFail:Testing:BigHill 5.0", "LevelWinRate:Testing:BigHill 0.0"));
  Launch();
  EXPECT_THAT(TakeCalls(), IsEmpty());
  Play(false);
  EXPECT_THAT(TakeCalls(), Contains(StartsWith("UniqueFail")).Times(0));
  Play(true, 2.5f);
  EXPECT_THAT(TakeCalls(), ElementsAre(R"(gameStarted "1")", R"(gameFinished "1" true 0.0)",
                                       "LevelDuration:Testing:1:Complete 2.5",
                                       "LevelWinRate:Testing:BigHill 1.0"));
}

// A step is 600 seconds of play in total. The runs bring the total to 599, 600, 700 and 1200, so
// the second reports 101 and the fourth 102, while the others report no step. The calls of the
// first launch, which hold step 100, are taken and dropped beforehand.
TEST_F(AnalyticsTest, ReportsEachStepOfPlayTimeOnceAcrossRuns) {
  Launch();
  TakeCalls();
  std::vector<std::string> steps;
  for (const float seconds : {599.0f, 1.0f, 100.0f, 500.0f}) {
    Launch();
    Play(true, seconds);
    steps.emplace_back();
    for (const std::string& call : TakeCalls()) {
      if (call.starts_with("ManualTotalPlaytime")) steps.back() += call;
    }
  }
  EXPECT_THAT(steps, ElementsAre("", "ManualTotalPlaytime:Testing:101", "",
                                 "ManualTotalPlaytime:Testing:102"));
}

// 49 hours hold two whole days, hence day 2, even though the culture changed in between and one
// value is logged as unreadable. The first open is then given in the German form, with the day
// before the month.
TEST_F(AnalyticsTest, TheRetentionDayOutlastsAChangeOfCultureAndIsNeverNegative) {
  Launch();
  game.options.culture = "de-DE";
  Launch(49h);
  EXPECT_THAT(TakeCalls(), Contains("ManualRetention:Testing:2"));
  EXPECT_EQ(analytics().GetFirstOpen(), "1.3.2026 09:00:00");
  EXPECT_THAT(game.errors, Contains(HasSubstr("can't be read")).Times(1));

  // The clock now stands long before the first open, and the day comes out as 0 instead of a
  // negative number.
  Launch(-1000h);
  EXPECT_EQ(analytics().GetRetentionDay(), 0);
}

// The number after Cf counts the losses in a row before the attempt: 0 for the first loss, 1 for
// the second, 2 for the win that ends the streak. The second win follows no loss and uploads
// nothing, which leaves three requests for four levels.
TEST_F(AnalyticsTest, UploadsLossesAndTheWinThatFollowsThem) {
  const LoopbackServer server({});
  LaunchWith(server.address());
  Play(false);
  game.manager().StartLevel();
  // One touch by the bot is enough to turn the name of the loss from LevelFailed into
  // LevelLostAgainstBot.
  analytics().AddTouchDataBot({1, 2, 3});
  game.manager().LevelFail();
  FinishRequests();
  Play(true);
  Play(true);

  const auto requests = server.requests();
  // Has to stop the test on a mismatch, since the loop below uses the same index for names, which
  // has three entries.
  ASSERT_EQ(requests.size(), 3u);
  const char* names[] = {"LevelFailed-BigHill-Cf0", "LevelLostAgainstBot-BigHill-Cf1",
                         "LevelSuccess-BigHill-Cf2"};
  for (size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].method + requests[i].path, "POST/replays");
    EXPECT_EQ(requests[i].headers.at("X-Api-Key"), kApiKey);
    // The date is written as day, month and year, so 1 March 2026 gives 01032026. The four dots
    // leave the characters after it open.
    EXPECT_THAT(requests[i].headers.at("X-File-Name"),
                testing::MatchesRegex(fmt::format("Vaultrix-Build-1.2-{}-{}-0103202609....\\.json",
                                                  names[i], game->device().identifier())));
  }
  EXPECT_TRUE(Json::parse(requests[0].body).at("levelFailed").at("winRate").is_null());
  EXPECT_EQ(Json::parse(requests[1].body).at("levelFailed").at("touchData").back().dump(),
            R"({"time":0.0,"value":0,"pos":{"x":1.0,"y":2.0,"z":3.0},"isBot":true})");
  EXPECT_EQ(ReplayFiles(), 0);

  // In the editor the replay file stays in the data folder, whereas the uploads above left none
  // behind.
  game.options.inEditor = true;
  Launch();
  Play(false);
  EXPECT_EQ(ReplayFiles(), 1);
}

// The touch is already down when the level starts, which gives the entry at 0.0 s and z 0. Each
// turn then moves the player by one, sets the touch and runs half a second. Turns one and three
// repeat the earlier value and add no entry; turn two lifts at 0.5 s and z 2, turn four presses at
// 1.5 s and z 4.
TEST_F(AnalyticsTest, AReplayHoldsEachChangeOfTheTouchAndWhereThePlayerWas) {
  const LoopbackServer server({});
  // The class must be known to the game before the launch, as the component is added right after
  // it.
  game.Register([](engine::TypeRegistry& types) { types.Add<PlayerBehavior>(); });
  LaunchWith(server.address());
  auto& player = game.Object("Managers").Add<PlayerBehavior>();
  game.data().player = player;
  game.data().touchDown.setValue(true);
  game.manager().StartLevel();
  for (const bool down : {true, false, false, true}) {
    player.transform().setPosition(player.transform().position() + kForward);
    game.data().touchDown.setValue(down);
    game.Run(0.5);
  }
  game.manager().LevelFail();
  FinishRequests();

  const Json replay = Json::parse(server.requests().at(0).body).at("levelFailed");
  std::vector<std::string> touches;
  for (const Json& touch : replay.at("touchData")) {
    touches.push_back(fmt::format("{} at {:.1f} s, z {}", touch.value("value", -1),
                                  touch.value("time", -1.0), touch.at("pos").value("z", -1.0)));
  }
  EXPECT_THAT(touches, ElementsAre("1 at 0.0 s, z 0", "0 at 0.5 s, z 2", "1 at 1.5 s, z 4"));
  EXPECT_EQ(replay.at("trampolineCount"), 3);
}

// The first server fails with the key itself as its answer, so an error message that quoted the
// answer would give the key away. The second address refuses the connection, so there is no answer
// at all.
TEST_F(AnalyticsTest, AFailedUploadIsLoggedWithoutTheKeyAndLeavesNoFile) {
  const LoopbackServer echoing({.status = 500, .body = kApiKey});
  for (const std::string& server : {echoing.address(), LoopbackServer::RefusingAddress()}) {
    LaunchWith(server);
    Play(false);
    EXPECT_THAT(game.errors, Contains(StartsWith("Could not sync LevelFailed Replay: ")));
    EXPECT_THAT(game.errors, Contains(HasSubstr(kApiKey)).Times(0));
    EXPECT_EQ(ReplayFiles(), 0);
  }

  // Play can't be used here: it waits until no request is under way, and this server holds its
  // answer back for an hour. Quitting in the middle of the upload must still remove the file.
  const LoopbackServer hanging({.delay = 1h});
  LaunchWith(hanging.address());
  game.manager().StartLevel();
  game.manager().LevelFail();
  EXPECT_EQ(ReplayFiles(), 1);
  game.Quit();
  EXPECT_EQ(ReplayFiles(), 0);
}

// The slashes, the carriage return, the line feed and the colon each become one underscore, while
// dots stay. A slash could lead the file out of its folder, and a line break could start a new
// header.
TEST_F(AnalyticsTest, AReplaysNameHoldsNoPathAndNoHeader) {
  const LoopbackServer server({});
  SetApp("version", "/../1\r\nX:y");
  LaunchWith(server.address());
  Play(false);
  EXPECT_THAT(server.requests().at(0).headers.at("X-File-Name"),
              StartsWith("Vaultrix-Build-_.._1__X_y-"));
}

}  // namespace
}  // namespace vaultrix

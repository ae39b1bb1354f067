/*
 * Checks the event records and play counters that the data service keeps from launch to launch,
 * and the timestamp and phone model helpers beside it. The service tests share one data folder,
 * and the argument of Launch moves the clock, which lets a test cross a day or go back in time.
 * Records reads the stored text instead of asking the service, so a record counts only once it is
 * saved.
 */
#include "flow/data/plix_data.h"

#include "flow/data/dates.h"
#include "flow/data/phone_model.h"
#include "flow/data/service_game.h"

namespace vaultrix {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class PlixDataTest : public tests::ServiceGame {
 protected:
  PlixData& service() { return game.Get<PlixData>("Data Service"); }

  /// The records as they are stored.
  std::vector<Json> Records() {
    // The buffer is a list of strings that are JSON texts themselves, which is why each is parsed
    // a second time. An event added as the text 50 therefore comes back as the number 50.
    const Json stored = Json::parse(game->settings().GetString("PlixDataEvents"));
    std::vector<Json> records;
    for (const Json& text : stored.at("buffer")) {
      records.push_back(Json::parse(text.get<std::string>()));
    }
    return records;
  }
};

// The start of level 2 closes level 1: level_complete comes after the attempt_start of level 2,
// yet carries level 1 and its two attempts. The relaunch resets the session's attempts to 1, while
// the attempts in all go on to 3.
TEST_F(PlixDataTest, RecordsALossAWinAndTheNextStartAcrossARestart) {
  Launch();
  const std::string id = service().anonymousId;
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  Play(false);
  Play(true, 7.1f);
  game->setFocused(false);
  game->setFocused(true);
  Launch();
  game.manager().StartLevel();

  const std::vector<Json> records = Records();
  std::vector<std::string> story;  // Name, level, and attempts at it, in the session and in all.
  for (const Json& record : records) {
    story.push_back(fmt::format(
        "{} {} {} {} {}", record.value("event_name", ""), record.value("total_level_number", 0),
        record.value("current_level_attempts", 0), record.value("session_attempts", 0),
        record.value("level_attempts", 0)));
    EXPECT_EQ(record["anonymized_id"], id);
  }
  // Ends the test unless there are exactly these nine records, because the checks below pick
  // records 4, 7 and 8 by index.
  ASSERT_THAT(
      story,
      ElementsAre("attempt_start 1 1 1 1", "level_start 1 1 1 1", "attempt_fail 1 1 1 1",
                  "attempt_start 1 2 2 2", "attempt_complete 1 2 2 2", "session_paused 0 0 0 0",
                  "attempt_start 2 1 1 3", "level_complete 1 2 2 2", "level_start 2 1 1 3"));
  const Json expected = {{"install_date", "2026-03-01T09:00:00.0000000+00:00"},
                         {"language", "English"},
                         {"country", "US"},
                         {"levelName", "Big Hill"},
                         {"duration", 7.1},
                         {"level_data", nullptr},
                         {"win_rate", 1}};
  // The level was played with the float 7.1f, which widened to a double is about 7.0999999. The
  // comparison with 7.1 holds only if the record stores the short decimal value.
  for (const auto& field : expected.items()) EXPECT_EQ(records[4].at(field.key()), field.value());
  // This setting is drawn at launch, so either value will do, but it has to be text: value() with
  // a string default throws on a JSON boolean.
  EXPECT_THAT(records[4]["settings"].value("changeFloorColor", ""),
              testing::AnyOf("True", "False"));
  EXPECT_EQ(records[7]["completion_rate"], 2);
  EXPECT_EQ(records[8]["session_number"], 2);
}

// After 23 h 59 min it is still day 0, so the second launch is session 2 and the attempt still
// counts. One minute more completes 24 hours: day 1 begins with session 1 and no attempts. A clock
// set back before the install gives day 0, and the overall session number goes on to 4.
TEST_F(PlixDataTest, TheDailyCountersStartAgainEvery24HoursFromTheInstall) {
  Launch();
  Play(true);
  Launch(23h + 59min);
  EXPECT_EQ(service().dailySessionNumber.value(), 2);
  EXPECT_EQ(service().dailyLevelAttempts.value(), 1);

  Launch(1min);
  EXPECT_EQ(service().dayNumber.value(), 1);
  EXPECT_EQ(service().dailySessionNumber.value(), 1);
  EXPECT_EQ(service().dailyLevelAttempts.value(), 0);

  Launch(-100h);
  EXPECT_EQ(service().dayNumber.value(), 0);
  EXPECT_EQ(service().sessionNumber.value(), 4);
}

// A single frame that takes 600 seconds adds about one second. The tolerances leave room for the
// frames that each launch runs. The relaunch clears the session's time but keeps the total.
TEST_F(PlixDataTest, AStallCountsAsOneSecondOfPlay) {
  Launch();
  game.clock.Advance(600);
  game.RunFrames(1);
  EXPECT_NEAR(service().sessionPlaytime.value(), 1, 0.2);
  Launch();
  EXPECT_NEAR(service().sessionPlaytime.value(), 0, 0.2);
  EXPECT_NEAR(service().totalPlaytime.value(), 1, 0.4);
}

// The buffers are a text cut short, a list in place of the object, and a number in place of a
// record's text. With the install date of 30 February each launch logs two errors. The session
// number is already at the largest int and must stay there instead of wrapping to a negative one.
TEST_F(PlixDataTest, WhatCannotBeReadIsLoggedAndReplacedAndTheRestIsKept) {
  Launch();
  const std::string id = service().anonymousId;
  for (const char* buffer : {"{", "[]", R"({"buffer":[1]})"}) {
    game->settings().SetString("PlixDataEvents", buffer);
    game->settings().SetString("install_date", "2026-02-30T09:00:00.0000000+00:00");
    game->settings().SetInt("_plixsessionNumber", INT32_MAX);
    Launch();
    EXPECT_THAT(game.errors, Contains(HasSubstr("can't be read")).Times(2));
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(service().anonymousId, id);
    EXPECT_EQ(service().sessionNumber.value(), INT32_MAX);
  }
  // A launch without errors shows that the unreadable values were replaced in the store and not
  // just in memory.
  Launch();
  EXPECT_THAT(game.errors, Contains(HasSubstr("can't be read")).Times(0));
}

// Of 250 events the newest 200 are kept, so the first left is 50. A failed upload removes nothing.
// Event 250 arrives while the second upload is under way and isn't part of it, so it alone remains
// when that upload succeeds.
TEST_F(PlixDataTest, KeepsTheNewestRecordsAndDropsOnlyThoseThatWereUploaded) {
  Launch();
  for (int i = 0; i < 250; ++i) service().AddEvent(std::to_string(i));
  service().OnUploadStarted();
  service().OnUploadEnded({.done = true, .error = "HTTP status 500"});
  EXPECT_THAT(game.errors, Contains("Events sending error HTTP status 500"));
  ASSERT_EQ(Records().size(), 200u);
  EXPECT_EQ(Records().front(), 50);

  service().OnUploadStarted();
  service().AddEvent("250");
  service().OnUploadEnded({.done = true});
  EXPECT_EQ(Json(Records()).dump(), "[250]");
}

// Noon at three and a half hours behind UTC is 15:30 UTC, which is 16:30 for a player one hour
// ahead: 270 minutes after noon on the clock. Without its first digit the text is refused.
TEST(TimestampTest, KeepsTheMomentWhenThePlayerChangesTimeZone) {
  const engine::DateTime noon = std::chrono::local_days(2026y / 3 / 1) + 12h + 5ms;
  const std::string text = FormatTimestamp(noon, -210min);
  EXPECT_EQ(text, "2026-03-01T12:00:00.0050000-03:30");
  EXPECT_TRUE(ParseTimestamp(text, 60min) == noon + 270min);
  EXPECT_FALSE(ParseTimestamp(text.substr(1), 0min));
}

// The second name is the beginning of the first, so a lookup by prefix would wrongly find a model
// for it.
TEST(PhoneModelTest, NamesKnownModelsAndPassesOthersOn) {
  EXPECT_EQ(PhoneModel::Convert("iPad6,11"), "iPad (2017)");
  EXPECT_EQ(PhoneModel::Convert("iPad6,1"), "iPad6,1");
}

}  // namespace
}  // namespace vaultrix

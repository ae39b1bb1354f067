// The whole game in hostile surroundings: it stays playable, says what is wrong, and keeps the
// save.

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/data_files.h"
#include "engine/services/settings/sql.h"
#include "soak/soak_game.h"
#include "support/disk_trouble.h"
#include "support/loopback_server.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using Effort = SoakGame::Effort;

/// A player of some standing: on the ladder, with every upgrade, a win and a loss.
class SoakSurroundings : public testing::Test {
 protected:
  // Builds the save by playing, so that it holds what the game itself writes. The starting values
  // go in before the first `GoToMenu`, while the game isn't running.
  void SetUp() override {
    game.options.framesPerSecond = 30;
    game.OpenSave().SetInt(kLevelKey, 9);
    game.OpenSave().SetInt(kDiamondsKey, 5000);
    game.OpenSave().SetInt("RankWinCount", 12);
    game.GoToMenu();
    for (const std::string& upgrade : kUpgrades) game->Press(upgrade);
    game.PlayLevel(Effort::Best);
    game.PlayLevel(Effort::None);
    level = game.data().levelNumber.value();
    diamonds = game.data().diamondsNumber.value();
    // The two numbers come from the running game, so they are read before it quits. The file is
    // read afterwards, when the game no longer writes to it.
    game.Quit();
    ASSERT_THAT(game.TakeErrors(), IsEmpty());
    save = files.Read("settings.db").value();
  }

  /// Puts the folder back as it was after `SetUp`.
  void Restore() {
    // Everything goes, not just the save, so that a copy set aside in an earlier round can't be
    // taken for a new one.
    for (const auto& file : std::filesystem::directory_iterator(folder)) remove(file);
    ASSERT_FALSE(files.Write("settings.db", save));
  }

  /// Plays a level in which the runner gets somewhere, and comes to the start of the next.
  void ExpectPlayable() {
    game.StartLevel();
    game->Wait(1);
    // The empty script is there for the state it returns. After a second of play, z must lie
    // strictly between 2 and 40: the runner moves, but not at an absurd speed.
    EXPECT_THAT(game.Play("")["player"]["position"][2].get<float>(),
                AllOf(testing::Gt(2), testing::Lt(40)));
    game.FinishLevel(Effort::None);
    game.StartLevel();
    // Callers rely on the game being stopped here, as they go on to open the save or change the
    // options.
    game.Quit();
  }

  void ExpectProgressKept() {
    const engine::SettingsStore store = game.OpenSave();
    // Levels played since `SetUp` may have added to both numbers, so these are lower bounds. Each
    // upgrade was pressed once, so its level, under a key such as "SpeedLevel", is exactly 1.
    EXPECT_GE(store.GetInt(kLevelKey), level);
    EXPECT_GE(store.GetInt(kDiamondsKey), diamonds);
    for (const std::string& upgrade : kUpgrades) EXPECT_EQ(store.GetInt(upgrade + "Level"), 1);
  }

  /// Runs one statement on the save, and gives the first column of its rows.
  std::vector<std::string> Query(const std::string& statement) {
    // In SQLite, `mode=rw` opens a file that must already exist. The statement runs with the first
    // `Step`, so an UPDATE takes effect although it gives no rows.
    const auto connection = engine::sql::Open(folder / "settings.db", "mode=rw");
    const auto rows = engine::sql::Prepare(connection.get(), statement.c_str());
    std::vector<std::string> column;
    while (engine::sql::Step(rows.get())) column.push_back(engine::sql::ColumnText(rows.get(), 0));
    return column;
  }

  SoakGame game;
  // The order of these members matters: the folder is taken from `game`, and `files` is built on
  // the folder.
  const std::filesystem::path folder = game.options.engine.dataFolder;
  engine::DataFiles files{folder};
  std::string save;
  int level = 0, diamonds = 0;
};

TEST_F(SoakSurroundings, AFullDiskAReadOnlyFolderAndASecondCopy) {
  // The trouble is held, not used. A temporary passed here lives until the call is over, so it is
  // lifted before the check of the progress that follows.
  const auto expectNotSaved = [&](auto&& /*trouble*/) {
    // The game starts within the trouble. It must still find the level of `SetUp`, since the
    // rounds before couldn't save theirs.
    EXPECT_EQ(game.data().levelNumber.value(), level);
    ExpectPlayable();
    // One message is expected for the whole run, however many writes fail in it.
    EXPECT_THAT(game.TakeErrors(), Contains(ContainsRegex("(can't be|is not) saved")).Times(1));
  };
  expectNotSaved(FullDisk(0));
  ExpectProgressKept();
  expectNotSaved(ReadOnly(folder));
  ExpectProgressKept();

  // `first` shares the data folder and the log sink of `game` through the options, and starts
  // before it. The trouble is that `first` is still running; the JSON passed along has no use.
  ShippedGame first;
  first.options = game.options;
  expectNotSaved(first.Play("wait 1"));
  first.Play("wait 1");
  first.Quit();
  ExpectProgressKept();
  EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

TEST_F(SoakSurroundings, ADamagedSaveIsKeptAsideOrPlayedOn) {
  // The fixed seed makes a failing round repeatable.
  engine::Random random(1);
  for (int round = 0; round < Length(2, 100); ++round) {
    SCOPED_TRACE(round);
    std::string damaged = save;
    const auto anywhere = [&] { return random.Below(0, static_cast<int>(save.size())); };
    // Round 0 cuts the file short, and rounds 1, 2 and 3 flip 10, 20 and 30 times; then the
    // pattern starts over. The brief form has rounds 0 and 1 only.
    if (round % 4 == 0) damaged.resize(anywhere());
    // `%` binds tighter than `<<`: with `flips` at 10, the mask is 1 << 2, which is 4.
    for (int flips = round % 4 * 10; flips > 0; --flips) damaged[anywhere()] ^= 1 << flips % 8;
    Restore();
    ASSERT_FALSE(files.Write("settings.db", damaged));

    ExpectPlayable();
    const std::optional<std::string> aside = files.Read("settings.damaged-1.db");
    // Damage may go unnoticed, and then there is neither a copy nor a message. A copy must equal
    // the damaged file byte for byte and comes with exactly one message. Progress isn't checked,
    // as the damage may have cost it.
    EXPECT_TRUE(!aside || aside == damaged);
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("is damaged")).Times(aside ? 1 : 0));
  }
}

TEST_F(SoakSurroundings, AbsurdValuesUnderEveryKey) {
  // As SQL. The short form gives each to all keys at once, the long one also to each key alone.
  const std::vector<std::string> values{
      "0",
      "-2147483648",
      "2147483647",
      "3e38",
      "-3e38",
      "''",
      "CAST(x'ff00fe2c2c3c623ec0' AS TEXT)",  // No UTF-8, with commas and markup.
      "replace(hex(zeroblob(50000)), '0', 'W')",
      "'12/31/9999, 11:59:59 PM'",
      "'0000-01-01T00:00:00.0000000+99:99'"};
  std::vector<std::string> keyPatterns{"*"};
  // The pattern `*` matches every key at once. The full form adds each key of the save that
  // `SetUp` left, so 20 keys would make 21 patterns of 10 values, or 210 rounds.
  if (Length(0, 1) == 1) keyPatterns = Query("SELECT '*' UNION ALL SELECT key FROM settings");

  for (const std::string& keys : keyPatterns) {
    for (const std::string& value : values) {
      SCOPED_TRACE(fmt::format("{} = {}", keys, value));
      // Each value thus meets the good save, not one that an earlier value has already upset.
      Restore();
      Query(fmt::format("UPDATE settings SET value = {} WHERE key GLOB '{}'", value, keys));
      ExpectPlayable();
      // `Each` also holds for an empty list: a value may pass in silence, but no other kind of
      // error may appear.
      EXPECT_THAT(game.TakeErrors(), Each(HasSubstr("The stored ")));
    }
  }
}

TEST_F(SoakSurroundings, AClockMovedEitherWay) {
  using namespace std::chrono;
  // Copied now, because the loop overwrites `options.start`.
  const engine::DateTime today = game.options.start;
  for (const year_month_day date :
       {1970y / 1 / 1, 2026y / 2 / 28, 2026y / 3 / 3, 9999y / 12 / 31}) {
    SCOPED_TRACE(static_cast<int>(date.year()));
    // Ten seconds before midnight, so that the date can turn over during play. After the last of
    // these dates comes the year 10000.
    game.options.start = local_days(date) + 23h + 59min + 50s;
    game.StartLevel();
    // The clock jumps in the middle of a level, and jumps back at the menu. From 1970 that is
    // forward and then back, from 9999 the other way round.
    game->clock().SetLocalNow(today);
    game.GoToMenu();
    game->clock().SetLocalNow(game.options.start);
    ExpectPlayable();
    ExpectProgressKept();
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
  }
}

TEST_F(SoakSurroundings, AChangedCulture) {
  const std::array cultures{"de-DE", "ar-SA", "C",     "th-TH", "fr-FR",  "ja-JP", "fa-IR",
                            "en-GB", "hi-IN", "ko-KR", "my-MM", "es-419", "xx-??", "en-US"};
  for (const char* culture : std::span(cultures).first(Length(3, cultures.size()))) {
    SCOPED_TRACE(culture);
    // The save isn't restored between cultures, so each one starts from what the one before it
    // wrote.
    game.options.engine.culture = culture;
    ExpectPlayable();
    ExpectProgressKept();
    EXPECT_THAT(game.TakeErrors(), Each(HasSubstr("The stored date")));
    // What it wrote in this culture, it can read.
    game.GoToMenu();
    game.Quit();
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
  }
}

TEST_F(SoakSurroundings, AServerThatHangsLiesOrFloods) {
  const auto file = [](std::string_view fields) { return fmt::format("{{ {} }}", fields); };
  // The brief form takes the first three of these eight: extreme numbers, an endless run of
  // brackets and a text of 900000 letters.
  const std::vector<LoopbackServer::Answer> answers{
      {.body = file(R"("playerSpeed": { "value": 0, "values": [0, -8, 1e-9, 1e4, 3e38] })")},
      {.body = std::string(4096, '['), .endless = true},
      {.body = file(fmt::format(R"("plixDataUrl": {{ "values": ["{:x<900000}"] }})", ""))},
      // A request keeps real time, so the short form ends here.
      {.body = "{}", .delay = 60s},
      {.body = "<html>Welcome to our hotel</html>"},
      {.status = 302, .location = "file:///etc/passwd"},
      {.status = 500, .body = "{}"},
      {.body = file(R"("version": [], "playerSpeed": 9, "changeFloorColor": { "values": [1] })")}};

  for (const auto& answer : std::span(answers).first(Length(3, answers.size()))) {
    SCOPED_TRACE(answer.body.substr(0, 40));
    const LoopbackServer server(answer);
    // Set only while the game starts, so it has to pick them up then. `server` outlives the play,
    // because `ExpectPlayable` quits the game before this round ends.
    setenv("VAULTRIX_DATA_SERVER", (server.address() + "/data/").c_str(), 1);
    setenv("VAULTRIX_REPLAY_ENDPOINT", server.address().c_str(), 1);
    game.session();
    unsetenv("VAULTRIX_DATA_SERVER");
    unsetenv("VAULTRIX_REPLAY_ENDPOINT");

    ExpectPlayable();
    ExpectProgressKept();
    EXPECT_GE(server.requests().size(), 2);
    // The limit is 1048576 bytes, so an endless answer can't have ended up in the save.
    EXPECT_LT(files.Size("settings.db"), 1 << 20);
    EXPECT_THAT(game.TakeErrors(), Each(AnyOf(HasSubstr("skipped"), HasSubstr("Could not sync"))));
  }
}

}  // namespace
}  // namespace tests

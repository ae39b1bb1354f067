/*
 * Tests that SettingsStore keeps its values through restarts, kills, damaged files, full disks,
 * read-only folders and a second copy. The tests change values in one store and then look at the
 * disk through Saved, which opens a store of its own. EndFrame, Flush and the store's destructor
 * are the ways to the disk, so the scopes in the tests matter. Errors logged by stores from Open
 * collect in the fixture's list, where several tests expect exactly one message for repeated
 * trouble.
 */
#include "engine/services/settings_store.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/services/data_files.h"
#include "engine/services/settings/sql.h"
#include "support/disk_trouble.h"
#include "support/test_engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using tests::FullDisk;
using tests::ReadOnly;

class SettingsStoreTest : public testing::Test {
 protected:
  SettingsStore Open() { return {folder.path(), log}; }
  void Execute(const char* statements) {
    sql::Execute(sql::Open(folder.path() / "settings.db", "mode=rwc").get(), statements);
  }
  /// What a run would find if the process died now.
  int Saved(std::string_view key) {
    // Tests call this while their own store is still open, and the message about another copy must
    // not land in errors.
    const Log quiet([](auto...) {});
    return SettingsStore(folder.path(), quiet).GetInt(key, -1);
  }
  /// Saves 7 diamonds in a process that is then killed with a later change in memory.
  void SaveAndGetKilled() {
    const auto run = [this] {
      SettingsStore store = Open();
      store.SetInt("diamonds", 7);
      // Saves the 7; the 8 set afterwards has no EndFrame, Flush or destructor to bring it to
      // disk.
      store.EndFrame(0);
      store.SetInt("diamonds", 8);
      raise(SIGKILL);
    };
    // EXPECT_EXIT runs the statement in a child process, so the test itself survives the signal
    // and only the files in the folder remain from it.
    EXPECT_EXIT(run(), testing::KilledBySignal(SIGKILL), "");
  }

  tests::TemporaryFolder folder;
  std::vector<std::string> errors;
  Log log{[this](LogLevel level, std::string_view text, const LogOrigin&) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  }};
};

TEST_F(SettingsStoreTest, KeepsEachKindAcrossRunsAndGivesTheDefaultForAnother) {
  // The explicit length keeps the zero byte inside the text; the quote and the invalid UTF-8 byte
  // must come back unchanged too.
  const std::string text("a'\0\xff", 4);
  {
    SettingsStore store = Open();
    store.SetInt("int", -3);
    store.SetFloat("float", 2);
    store.SetString("text", text);
    store.SetString("empty", "");
    store.SetInt("gone", 1);
    // Puts "gone" on disk first, so that the deletion has a saved value to remove when the store
    // closes.
    store.Flush();
    store.Delete("gone");
    EXPECT_FALSE(store.Has("gone"));
  }
  const SettingsStore store = Open();
  EXPECT_EQ(store.GetInt("int"), -3);
  EXPECT_EQ(store.GetFloat("float"), 2);
  EXPECT_EQ(store.GetString("text"), text);
  EXPECT_EQ(store.GetString("empty", "default"), "");
  EXPECT_FALSE(store.Has("gone"));
  // A value read as another kind gives the caller's default, without a conversion: the float 2 is
  // not read as the int 2.
  EXPECT_EQ(store.GetInt("float", 9), 9);
  EXPECT_EQ(store.GetFloat("text", 9), 9);
  EXPECT_EQ(store.GetString("int", "default"), "default");
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SettingsStoreTest, ReadsAPreparedFileAndIgnoresAbsurdValues) {
  // 4294967297 is 2^32 + 1, which would turn into 1 if cut to 32 bits, and 9e999 overflows to
  // infinity. SQLite lets a TEXT primary key be NULL, so a row without a usable key can occur as
  // well.
  Execute(
      "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
      "INSERT INTO settings VALUES ('level', 7), ('wide', 4294967297), ('huge', 1e300),"
      "  ('infinite', 9e999), ('null', NULL), ('blob', x'00ff'), (NULL, 1)");
  const SettingsStore store = Open();
  EXPECT_EQ(store.GetInt("level"), 7);
  for (const char* key : {"wide", "huge", "infinite", "null", "blob"}) {
    EXPECT_FALSE(store.Has(key)) << key;
  }
}

TEST_F(SettingsStoreTest, TheEngineSavesWithinASecondOnLosingFocusAndOnQuitting) {
  tests::TestEngine game;
  game.options.dataFolder = folder.path();
  for (const int diamonds : {1, 2}) {
    game->settings().SetInt("diamonds", diamonds);
    // The run stays under a second, so the save may not come later than that; the second round
    // shows that saving goes on after the first.
    game.Run(0.9);
    EXPECT_EQ(Saved("diamonds"), diamonds);
  }
  game->settings().SetInt("diamonds", 3);
  // No frame runs between the change and the check, so losing focus has to save by itself.
  game->setFocused(false);
  EXPECT_EQ(Saved("diamonds"), 3);
  game->settings().SetInt("diamonds", 4);
  game.Quit();
  EXPECT_EQ(Saved("diamonds"), 4);
}

TEST_F(SettingsStoreTest, TheLogStaysSmallThroughALongRun) {
  SettingsStore store = Open();
  for (int second = 0; second < 200; ++second) {
    // Alternating between "a" and "b" makes each second a real change. In all, 200 × 200,000
    // bytes, or 40 MB, pass through a log that must stay below 6 MB.
    store.SetString("records", std::string(200'000, static_cast<char>('a' + second % 2)));
    store.EndFrame(second);
  }
  EXPECT_LT(fs::file_size(folder.path() / "settings.db-wal"), 6'000'000u);
}

TEST_F(SettingsStoreTest, SetsEachDamagedFileAsideAndStartsAfresh) {
  const fs::path file = folder.path() / "settings.db";
  // The file is in turn no database at all, cut short, and a valid database whose table has the
  // wrong columns.
  const std::function<void()> damages[] = {
      [&] { std::ofstream(file) << std::string(5000, 'x'); },
      [&] { fs::resize_file(file, 5000); },
      [&] { Execute("DROP TABLE settings; CREATE TABLE settings(other)"); },
  };
  const DataFiles files(folder.path());
  int count = 0;
  for (const auto& damage : damages) {
    // The temporary store closes at the end of the statement, which saves the value and leaves the
    // file free to be damaged.
    Open().SetInt("old", 1);
    damage();
    // Taken before the next Open moves the file, to compare with the copy set aside. The numbers
    // in the names go up, so earlier damaged files are kept.
    const auto damaged = files.Read("settings.db");
    errors.clear();
    Open().SetInt("new", ++count);

    EXPECT_THAT(errors, ElementsAre(HasSubstr("damaged")));
    EXPECT_TRUE(files.Read(fmt::format("settings.damaged-{}.db", count)) == damaged);
    EXPECT_EQ(Saved("old"), -1);
    EXPECT_EQ(Saved("new"), count);
  }
}

TEST_F(SettingsStoreTest, AFullDiskSavesNoHalfPurchaseAndIsCaughtUpWith) {
  SettingsStore store = Open();
  store.SetInt("diamonds", 100);
  store.EndFrame(0);
  {
    // The 40 diamonds alone would fit in the space left, but the 200,000-byte purchase doesn't.
    // Both belong to one save, so the disk must keep the old 100.
    const FullDisk full(100'000);
    store.SetInt("diamonds", 40);
    store.SetString("bought", std::string(200'000, 'x'));
    // Four failed attempts must give a single error.
    for (int second = 1; second < 5; ++second) store.Flush();
  }
  EXPECT_THAT(errors, ElementsAre(HasSubstr("can't be saved")));
  EXPECT_EQ(store.GetInt("diamonds"), 40);
  EXPECT_EQ(Saved("diamonds"), 100);
  // Nothing is set again: the store has to remember what it still owes the disk.
  store.Flush();
  EXPECT_EQ(Saved("diamonds"), 40);
}

TEST_F(SettingsStoreTest, ProgressIsFoundAfterAKillEvenOnAFullDisk) {
  SaveAndGetKilled();
  int found = 0;
  {
    // The killed process left its files as they were, and the 7 must be readable from them without
    // room to write anything.
    const FullDisk full(0);
    found = Open().GetInt("diamonds");
  }
  EXPECT_EQ(found, 7);
  EXPECT_EQ(Saved("diamonds"), 7);
}

TEST_F(SettingsStoreTest, AReadOnlyFolderIsReadAndPlayedFromMemory) {
  for (const bool killed : {false, true}) {
    // The folder is left once by a proper close and once by a kill, with 6 and 7 saved, so that
    // each round can tell its own value.
    killed ? SaveAndGetKilled() : Open().SetInt("diamonds", 6);
    errors.clear();
    const ReadOnly readOnly(folder.path());
    // Declared after readOnly and so destroyed before it: the 9 can't reach the disk on closing
    // either.
    SettingsStore store = Open();
    EXPECT_EQ(store.GetInt("diamonds"), killed ? 7 : 6);
    store.SetInt("diamonds", 9);
    store.EndFrame(1);
    store.EndFrame(2);
    EXPECT_EQ(store.GetInt("diamonds"), 9);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("can't be saved")));
  }
}

TEST_F(SettingsStoreTest, ASecondCopyReadsTheSaveButNeverWritesIt) {
  SettingsStore first = Open();
  first.SetInt("diamonds", 100);
  first.EndFrame(0);
  {
    SettingsStore second = Open();
    EXPECT_EQ(second.GetInt("diamonds"), 100);
    // Closing would normally save this 0, so the end of the scope is what puts the rule to the
    // test.
    second.SetInt("diamonds", 0);
  }
  EXPECT_THAT(errors, ElementsAre(HasSubstr("another copy")));
  EXPECT_EQ(Saved("diamonds"), 100);
}

}  // namespace
}  // namespace engine

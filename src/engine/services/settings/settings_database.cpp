/*
 * Loads the settings from an SQLite file, then commits changes to its write-ahead log. `Load`
 * claims the folder, reads through a connection of its own, and then opens the one for writing. A
 * damaged file is renamed out of the way, while an unreadable one or a folder in use clears
 * `mayWrite_`, which the owner must heed because `Write` doesn't look at it. `Write` waits for a
 * running checkpoint before it touches the connection, and starts the next one when the log has
 * grown long.
 */
#include "engine/services/settings/settings_database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// About 4 MB of log, or a few minutes of play.
constexpr int kPagesPerCheckpoint = 1000;
/// How long start-up waits for another program that has the file locked.
constexpr int kPatienceMs = 500;
/// The first write to an empty log waits for the disk. This is a write to get that over with.
constexpr const char* kBeginLog = "PRAGMA user_version = 1";

// When the system can't tell, the file counts as there: trying to read it is better than taking
// the save for missing.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error) || error;
}

/// Nothing for a value that the game can't have written.
SettingValue ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const std::int64_t number = sqlite3_column_int64(row, column);
      // SQLite's integers have 64 bits: 2147483647 fits an int, 2147483648 gives nothing.
      return std::in_range<int>(number) ? SettingValue(static_cast<int>(number)) : SettingValue();
    }
    case SQLITE_FLOAT: {
      const double number = sqlite3_column_double(row, column);
      // A double such as 1e39 is beyond the largest float, about 3.4e38, and converting it would
      // be undefined.
      const bool fits = std::abs(number) <= std::numeric_limits<float>::max();
      return fits ? SettingValue(static_cast<float>(number)) : SettingValue();
    }
    case SQLITE_TEXT:
      return sql::ColumnText(row, column);
    default:
      return {};
  }
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLite gets the pointer without a copy, so the text must live until the statement has run.
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void WriteChanges(sqlite3* connection, std::span<const SettingsDatabase::Change> changes) {
  const auto put = sql::Prepare(connection, "REPLACE INTO settings(key, value) VALUES(?, ?)");
  const auto remove = sql::Prepare(connection, "DELETE FROM settings WHERE key = ?");
  for (const auto& [key, value] : changes) {
    auto* statement = std::holds_alternative<std::monostate>(*value) ? remove.get() : put.get();
    BindText(statement, 1, key);
    // At most one of these three applies; a deletion binds the key alone.
    if (const auto* number = std::get_if<int>(value)) sqlite3_bind_int(statement, 2, *number);
    if (const auto* number = std::get_if<float>(value)) sqlite3_bind_double(statement, 2, *number);
    if (const auto* text = std::get_if<std::string>(value)) BindText(statement, 2, *text);
    sql::Step(statement);
    // A statement must be reset before it can be bound to the next change.
    sqlite3_reset(statement);
  }
}

}  // namespace

// An absolute path is what `sql::Open` needs for its URI.
SettingsDatabase::SettingsDatabase(const fs::path& folder, const Log& log)
    : file_(fs::absolute(folder) / "settings.db"), log_(log) {}

SettingsDatabase::Rows SettingsDatabase::Load() {
  std::error_code ignored;
  fs::create_directories(file_.parent_path(), ignored);
  if (!lock_.Claim(file_.parent_path())) GiveUpWriting("another copy of the game is using it");

  Rows rows;
  try {
    if (Exists(file_)) rows = Read();
  } catch (const sql::Error& error) {
    // Without the lock the file may be in use by another copy, so it is not moved.
    if (error.damaged() && mayWrite_) {
      SetAside(error);
    } else {
      GiveUpWriting(fmt::format("it can't be read ({})", error.what()));
    }
  }

  try {
    // Connecting now spares the first write from doing it during play. After damage this creates a
    // new file.
    if (mayWrite_) Connect();
  } catch (const sql::Error&) {
    // The first write tries again, and tells what is wrong.
  }
  return rows;
}

SettingsDatabase::Rows SettingsDatabase::Read() {
  try {
    return ReadWith("mode=rw", "");
  } catch (const sql::Error& error) {
    // Opening it another way would not mend a damaged file. Other errors get a second try,
    // read-only.
    if (error.damaged()) throw;
  }
  // Even reading makes helper files, for which a read-only folder or a full disk has no room.
  return Exists(file_.string() + "-wal")
             ? ReadWith("mode=ro&vfs=unix-none", "PRAGMA locking_mode = EXCLUSIVE")
             : ReadWith("mode=ro&immutable=1", "");
}

SettingsDatabase::Rows SettingsDatabase::ReadWith(const std::string& query,
                                                  const char* setUp) const {
  const sql::Connection reader = sql::Open(file_, query);
  // Closing must leave a damaged file and its log as they are.
  sqlite3_db_config(reader.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(reader.get(), kPatienceMs);
  sql::Execute(reader.get(), setUp);

  const auto check = sql::Prepare(reader.get(), "PRAGMA integrity_check(1)");
  // A sound file yields the single row "ok"; the 1 stops the check at the first problem.
  if (!sql::Step(check.get()) || sql::ColumnText(check.get(), 0) != "ok") {
    throw sql::Error("it fails its integrity check", SQLITE_CORRUPT);
  }
  const auto tables = sql::Prepare(reader.get(), "SELECT 1 FROM sqlite_schema");
  // A file without tables is merely new. Selecting from it would fail with a plain error, which
  // counts as damage.
  if (!sql::Step(tables.get())) return {};

  Rows rows;
  const auto select = sql::Prepare(reader.get(), "SELECT key, value FROM settings");
  while (sql::Step(select.get())) {
    std::string key = sql::ColumnText(select.get(), 0);
    SettingValue value = ColumnValue(select.get(), 1);
    // The row is skipped but stays in the file until its key is written again.
    if (std::holds_alternative<std::monostate>(value)) {
      log_.Warning(fmt::format("The setting \"{}\" holds no usable value and is ignored", key));
    } else {
      rows.emplace_back(std::move(key), std::move(value));
    }
  }
  return rows;
}

void SettingsDatabase::SetAside(const sql::Error& damage) {
  fs::path aside;
  std::error_code error;
  int number = 0;
  do {
    // Takes the first free number: if settings.damaged-1.db exists, this file becomes
    // settings.damaged-2.db.
    aside = file_.parent_path() / fmt::format("settings.damaged-{}.db", ++number);
  } while (fs::exists(aside, error));

  fs::rename(file_, aside, error);
  if (error) return GiveUpWriting(fmt::format("it is damaged ({})", damage.what()));
  // The log belongs to the file it was written for, so it must not stay beside a new one. A
  // companion that doesn't exist just sets `error`, which nobody reads.
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    fs::rename(file_.string() + companion, aside.string() + companion, error);
  }
  log_.Error(fmt::format("{} is damaged ({}). It is kept as {} and the game starts afresh.",
                         file_.string(), damage.what(), aside.filename().string()));
}

void SettingsDatabase::GiveUpWriting(std::string_view reason) {
  mayWrite_ = false;
  log_.Error(fmt::format("This run's progress is not saved to {}: {}.", file_.string(), reason));
}

// Runs from `Load`, and again from each `Write` for as long as there is no connection.
void SettingsDatabase::Connect() {
  std::error_code ignored;
  fs::create_directories(file_.parent_path(), ignored);
  if (!lock_.Claim(file_.parent_path())) {
    throw sql::Error("another copy of the game is using the folder", SQLITE_BUSY);
  }

  sql::Connection connection = sql::Open(file_, "mode=rwc");
  sql::Execute(connection.get(),
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
               "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
  // Takes the place of SQLite's own checkpoints, which would run inside a frame.
  const auto countPages = [](void* count, sqlite3*, const char*, int pages) {
    *static_cast<int*>(count) = pages;
    return SQLITE_OK;
  };
  // SQLite calls this after each commit with the length of the log in pages. The write at the end
  // of a checkpoint does so on the other thread, so `loggedPages_` may be read only once that
  // thread is done.
  sqlite3_wal_hook(connection.get(), countPages, &loggedPages_);
  sql::Execute(connection.get(), kBeginLog);
  // Kept only when all steps worked; after a throw `connection_` is still empty and the next write
  // starts over.
  connection_ = std::move(connection);
}

void SettingsDatabase::Write(std::span<const Change> changes) {
  // Waits for the thread and empties the future, after which the connection is free.
  if (checkpoint_.valid()) checkpoint_.get();
  if (!connection_) Connect();
  try {
    // Takes the write lock at the start, so a lock held by another program shows before anything
    // has changed.
    sql::Execute(connection_.get(), "BEGIN IMMEDIATE");
    WriteChanges(connection_.get(), changes);
    sql::Execute(connection_.get(), "COMMIT");
  } catch (const sql::Error&) {
    // Called directly, so that a failing rollback can't throw and hide the first error.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    StartCheckpoint();  // On a full disk, an emptied log is room for the next try.
    throw;
  }
  if (loggedPages_ >= kPagesPerCheckpoint) StartCheckpoint();
}

void SettingsDatabase::StartCheckpoint() {
  // One checkpoint at a time, since it has the connection to itself.
  if (!connection_ || checkpointing()) return;
  // If it fails, the log stays whole and a later one takes it along.
  checkpoint_ = std::async(std::launch::async, [connection = connection_.get()] {
    if (sqlite3_wal_checkpoint(connection, nullptr) != SQLITE_OK) return;
    sqlite3_exec(connection, kBeginLog, nullptr, nullptr, nullptr);
  });
}

bool SettingsDatabase::checkpointing() const {
  // An empty future may not be waited for, so `valid` must be asked first.
  return checkpoint_.valid() &&
         checkpoint_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace engine

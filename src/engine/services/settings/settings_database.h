#pragma once

#include <filesystem>
#include <future>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/settings/folder_lock.h"
#include "engine/services/settings/setting_value.h"
#include "engine/services/settings/sql.h"

namespace engine {

class Log;

/// The file behind the settings store. A write only appends to the database's log, which outlives
/// a killed process and takes microseconds. Whatever waits for the disk is left to a checkpoint,
/// which runs on a thread of its own.
class SettingsDatabase {
 public:
  using Rows = std::vector<std::pair<std::string, SettingValue>>;
  /// A key and its value; no value deletes the key.
  using Change = std::pair<std::string_view, const SettingValue*>;

  SettingsDatabase(const std::filesystem::path& folder, const Log& log);

  /// Everything that is stored. Call it once, first. A damaged file is set aside.
  Rows Load();
  /// False when writing could spoil the save: it wasn't read, or belongs to another running copy.
  bool mayWrite() const { return mayWrite_; }

  /// Stores all of `changes`, or none and throws `sql::Error`. Waits for a running checkpoint.
  void Write(std::span<const Change> changes);

  /// Starts moving the log into the file proper, where it also outlives a power cut.
  void StartCheckpoint();
  bool checkpointing() const;

 private:
  Rows Read();
  Rows ReadWith(const std::string& query, const char* setUp) const;
  void SetAside(const sql::Error& damage);
  void GiveUpWriting(std::string_view reason);
  void Connect();

  std::filesystem::path file_;
  const Log& log_;
  FolderLock lock_;
  bool mayWrite_ = true;
  int loggedPages_ = 0;
  sql::Connection connection_;
  /// Has the connection to itself while it runs. Last, so that it ends before the rest goes.
  std::future<void> checkpoint_;
};

}  // namespace engine

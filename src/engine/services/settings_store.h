#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/services/settings/setting_value.h"

namespace engine {

class Log;
class SettingsDatabase;

/// Integers, floats and texts by key that last from run to run. Reads and writes touch memory only.
/// What changed is saved in one transaction at a frame's end, so the writes of one frame, such as a
/// purchase, are saved whole or not at all.
class SettingsStore {
 public:
  /// Loads `settings.db` from `folder`; an empty path keeps the settings in memory. Trouble with
  /// the file is logged and never thrown: the game goes on from memory.
  SettingsStore(const std::filesystem::path& folder, const Log& log);
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  /// Saves what is left.
  ~SettingsStore();

  bool Has(std::string_view key) const;
  /// These give `fallback` when the key is missing or holds another kind of value.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// Writing a number under a key that is there doesn't allocate.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  void Delete(std::string_view key);

  /// Saves what changed if that is due at `now`, in real seconds. Never waits for the disk.
  void EndFrame(double now);
  /// Saves what changed at once, for when the application may not get another frame.
  void Flush();
  /// The disk is at work on earlier saves, and the next one is put off until it is done.
  bool busy() const;

 private:
  struct Entry {
    SettingValue value;
    bool changed = false;  ///< Since it was last saved.
  };
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  template <class T>
  const T* Find(std::string_view key) const;
  template <class T>
  void Set(std::string_view key, T value);
  void Commit();

  const Log& log_;
  Entries entries_;
  std::vector<Entries::value_type*> changed_;
  std::unique_ptr<SettingsDatabase> database_;  ///< Null when this run saves nothing.
  double nextCommit_ = 0;
  bool failing_ = false;  ///< The last commit failed, and that has been logged.
};

}  // namespace engine

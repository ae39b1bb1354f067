/*
 * Answers reads from memory and saves changes in batches. `Set` updates an entry and lists it in
 * `changed_`, where it stays until a commit succeeds. `EndFrame` commits at intervals, `Flush`
 * commits at once and starts a checkpoint, and the destructor commits what is left. Without a
 * database the store goes on in memory alone.
 */
#include "engine/services/settings_store.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/services/settings/settings_database.h"

namespace engine {
namespace {

/// Seconds between commits: about the most play that a crash can lose.
constexpr double kCommitInterval = 0.5;

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder, const Log& log) : log_(log) {
  if (folder.empty()) return;
  database_ = std::make_unique<SettingsDatabase>(folder, log);
  for (auto& [key, value] : database_->Load()) entries_[std::move(key)].value = std::move(value);
  changed_.reserve(entries_.size());
  // The values already read stay in use; only saving is off.
  if (!database_->mayWrite()) database_.reset();
}

SettingsStore::~SettingsStore() { Commit(); }

template <class T>
const T* SettingsStore::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  // Null for a missing key and also for another type: nothing is converted, so `GetFloat` on an
  // int returns its fallback.
  return found == entries_.end() ? nullptr : std::get_if<T>(&found->second.value);
}

bool SettingsStore::Has(std::string_view key) const {
  // A deleted key keeps its entry, holding no value, so finding the entry is not enough.
  return entries_.contains(key) && Find<std::monostate>(key) == nullptr;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value != nullptr ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value != nullptr ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value != nullptr ? *value : std::string(fallback);
}

template <class T>
void SettingsStore::Set(std::string_view key, T value) {
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    found = entries_.emplace(key, Entry{}).first;
    // Room for every key to change at once, so that no later write allocates.
    if (changed_.capacity() < entries_.size()) changed_.reserve(2 * entries_.size());
  }

  Entry& entry = found->second;
  // Only the same type and value count as unchanged; an int 1 over a float 1 is saved.
  if (const T* held = std::get_if<T>(&entry.value); held != nullptr && *held == value) return;
  entry.value = std::move(value);
  // Listed once however often it changes before a commit. The list holds pointers into `entries_`,
  // whose elements must therefore stay where they are.
  if (!std::exchange(entry.changed, true)) changed_.push_back(&*found);
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}
// The empty value is what tells the database to remove the row.
void SettingsStore::Delete(std::string_view key) { Set(key, std::monostate()); }

void SettingsStore::EndFrame(double now) {
  // While a checkpoint runs, `Write` would wait for it and hold up the frame, so the changes stay
  // for a later one.
  if (now < nextCommit_ || changed_.empty() || !database_ || busy()) return;
  // Set before the attempt, so a failing save is also retried at this pace: after one at 10.0 the
  // next comes from 10.5 on.
  nextCommit_ = now + kCommitInterval;
  Commit();
}

void SettingsStore::Flush() {
  Commit();
  if (database_) database_->StartCheckpoint();
}

bool SettingsStore::busy() const { return database_ && database_->checkpointing(); }

void SettingsStore::Commit() {
  if (!database_ || changed_.empty()) return;

  std::vector<SettingsDatabase::Change> changes;
  changes.reserve(changed_.size());
  // The changes only point into `entries_`, which stays untouched until `Write` returns.
  for (const auto* entry : changed_) changes.emplace_back(entry->first, &entry->second.value);
  try {
    database_->Write(changes);
  } catch (const std::runtime_error& error) {
    // Only the first failure in a row is logged. `changed_` is kept, so the next commit tries
    // everything again.
    if (std::exchange(failing_, true)) return;
    log_.Error(fmt::format("Progress can't be saved ({}). The game goes on and keeps trying.",
                           error.what()));
    return;
  }

  for (auto* entry : changed_) entry->second.changed = false;
  changed_.clear();
  if (std::exchange(failing_, false)) log_.Info("Progress is being saved again.");
}

}  // namespace engine

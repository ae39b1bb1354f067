/*
 * Reads the text of a settings file over the current values, writes them out again in the same
 * layout and hands the variables their choices. Overwrite passes the parsed file to a FieldReader,
 * which looks up each key and lets the Read overload for the field's type accept or refuse it.
 * ForEachVariable is the one list that reading and writing share, so a variable left out of it
 * would be neither read nor stored.
 */
#include "flow/data/game_settings.h"

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/services/json_text.h"

namespace vaultrix {
namespace {

// Half the slowest and thrice the fastest speed that the levels are built for.
constexpr float kLowestSpeed = 3.5f;
constexpr float kHighestSpeed = 30;

/// In bytes. A chosen text is copied into each of the analytics records in the save.
constexpr size_t kLongestText = 2048;

/// Not the ordered kind, which would take seconds over a file with a hundred thousand keys.
using FileJson = nlohmann::json;

// Broken text gives a discarded value instead of an exception. That isn't an object, so callers
// refuse it with the same test as a list or a number.
FileJson Parse(std::string_view text) {
  return FileJson::parse(text, nullptr, /*allow_exceptions=*/false);
}

// Each of these leaves `out` alone and gives false when `json` is of another kind or too large.

bool Read(const FileJson& json, bool& out) {
  if (json.is_boolean()) out = json.get<bool>();
  return json.is_boolean();
}

bool Read(const FileJson& json, float& out) {
  // Compared as a double, since converting a number beyond the float range, such as 1e39, is
  // undefined.
  const bool fits =
      json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max();
  if (fits) out = json.get<float>();
  return fits;
}

bool Read(const FileJson& json, std::string& out) {
  // Takes a reference to measure the text, so that one that is too long is never copied.
  const bool fits = json.is_string() && json.get_ref<const std::string&>().size() <= kLongestText;
  if (fits) out = json.get<std::string>();
  return fits;
}

bool Read(const FileJson& json, std::optional<std::string>& out) {
  // Null is a valid value here and means no text, so it clears `out` and isn't reported as
  // skipped.
  if (json.is_null()) {
    out.reset();
    return true;
  }
  std::string text;
  if (!Read(json, text)) return false;
  out = std::move(text);
  return true;
}

// All or nothing: the items gather in a list of their own, so one bad element, as in [7, "fast"],
// leaves `out` as it was.
template <class T>
bool Read(const FileJson& json, std::vector<T>& out) {
  if (!json.is_array()) return false;
  std::vector<T> items;
  for (const FileJson& element : json) {
    T item{};
    if (!Read(element, item)) return false;
    items.push_back(std::move(item));
  }
  out = std::move(items);
  return true;
}

/// Reads the fields of a settings file that are there.
class FieldReader {
 public:
  explicit FieldReader(const engine::Log& log) : log_(log) {}

  template <class T>
  void Field(const FileJson& object, std::string_view owner, const char* key, T& out) const {
    const auto found = object.find(key);
    // A missing key is passed over in silence; only one that is there and refused gets logged.
    if (found != object.end() && !Read(*found, out)) Skip(fmt::format("{}{}", owner, key));
  }

  template <class T>
  void Variable(const FileJson& file, RemoteVariable<T>& variable) const {
    const auto found = file.find(variable.name());
    if (found == file.end()) return;
    if (!found->is_object()) return Skip(variable.name());
    // The owner makes the logged name a path such as "playerSpeed.value".
    Field(*found, variable.name() + ".", "value", variable.value);
    Field(*found, variable.name() + ".", "values", variable.values);
  }

 private:
  void Skip(std::string_view field) const {
    log_.Error(fmt::format("Game Settings: skipped \"{}\", which is of the wrong kind or too long",
                           field));
  }

  // Borrowed, so the log has to outlive the reader.
  const engine::Log& log_;
};

template <class T>
engine::Json ValueJson(const T& value) {
  return value;
}

// Writes a missing text as null, which Read turns back into a missing text.
engine::Json ValueJson(const std::optional<std::string>& text) {
  return text ? engine::Json(*text) : engine::Json();
}

// `Settings` is deduced, so the same list serves Overwrite, which changes the variables, and the
// const GetSerialized.
template <class Settings, class Visit>
void ForEachVariable(Settings& settings, const Visit& visit) {
  visit(settings.playerSpeed);
  visit(settings.grayscaledTrampolines);
  visit(settings.breakTrampolinesOnGeometry);
  visit(settings.changeFloorColor);
  visit(settings.plixDataUrl);
}

}  // namespace

bool GameSettings::IsSettingsFile(std::string_view text) { return Parse(text).is_object(); }

// Both limits are included. Not-a-number fails both comparisons and is refused.
bool GameSettings::IsPlayableSpeed(float speed) {
  return speed >= kLowestSpeed && speed <= kHighestSpeed;
}

bool GameSettings::Overwrite(std::string_view text, const engine::Log& log) {
  const FileJson file = Parse(text);
  if (!file.is_object()) return false;

  const FieldReader reader(log);
  reader.Field(file, "", "version", version);
  ForEachVariable(*this, [&](auto& variable) { reader.Variable(file, variable); });
  // Runs after the file is read and goes over the whole list, whether it came from this file or
  // was there before. Of 7, 40 and 10, the 40 is removed; one message covers however many go.
  if (std::erase_if(playerSpeed.values, std::not_fn(IsPlayableSpeed)) > 0) {
    log.Error(fmt::format("Game Settings: skipped the values of \"{}\" outside {} to {}",
                          playerSpeed.name(), kLowestSpeed, kHighestSpeed));
  }
  return true;
}

GameSettings& GameSettings::Init(engine::Engine& engine) {
  playerSpeed.SetValues(engine, {7, 8.5f, 10});
  grayscaledTrampolines.SetValues(engine, {true, false});
  changeFloorColor.SetValues(engine, {true, false});
  plixDataUrl.SetValues(engine, {""});
  // Raised only once the choices have been handed over, as `initialized()` promises values that
  // are this install's own.
  initialized_ = true;
  return *this;
}

std::string GameSettings::GetSerialized() const {
  engine::Json file = {{"version", version}};
  ForEachVariable(*this, [&](const auto& variable) {
    // A braced list of pairs that each begin with a string becomes an object, here with the two
    // keys that FieldReader::Variable looks for.
    file[variable.name()] = {{"value", ValueJson(variable.value)}, {"values", variable.values}};
  });
  return engine::JsonText(file);
}

}  // namespace vaultrix

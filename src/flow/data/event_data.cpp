/*
 * Writes the service's records as JSON texts, built up in layers: CommonFields makes the object,
 * LevelFields adds the level's counters to it, and the overloads for attempt ends and completions
 * add their own keys last. The overload is picked by the static type of the argument, so a record
 * passed as a reference to its base loses the keys of the derived type.
 */
#include "flow/data/event_data.h"

#include <nlohmann/json.hpp>

#include "engine/services/json_text.h"

namespace vaultrix {
namespace {

using engine::Json;

Json CommonFields(const EventData& record) {
  // Starts as an object, because a plain Json would be written as null when there are no settings.
  Json settings = Json::object();
  for (const auto& [name, value] : record.settings) settings[name] = value;

  Json json;
  json["anonymized_id"] = record.anonymized_id;
  json["date"] = record.date;
  json["install_date"] = record.install_date;
  json["platform"] = record.platform;
  json["language"] = record.language;
  json["country"] = record.country;
  json["model"] = record.model;
  json["os_version"] = record.os_version;
  json["build_version"] = record.build_version;
  json["bundle_id"] = record.bundle_id;
  json["session_number"] = record.session_number;
  json["daily_session_number"] = record.daily_session_number;
  json["install_version"] = record.install_version;
  json["session_playtime"] = record.session_playtime;
  json["total_playtime"] = record.total_playtime;
  json["settings"] = std::move(settings);
  json["event_name"] = record.event_name;
  return json;
}

Json LevelFields(const LevelEventData& record) {
  Json json = CommonFields(record);
  json["levelName"] = record.levelName;
  json["loop_number"] = record.loop_number;
  json["total_level_number"] = record.total_level_number;
  json["current_level_attempts"] = record.current_level_attempts;
  json["session_attempts"] = record.session_attempts;
  json["daily_attempts"] = record.daily_attempts;
  json["level_attempts"] = record.level_attempts;
  return json;
}

}  // namespace

// A SessionPausedEventData also ends up here, as it adds no fields to its base.
std::string RecordText(const EventData& record) { return engine::JsonText(CommonFields(record)); }

// Serves LevelAttemptEventData too: LevelEventData is its nearest base with an overload.
std::string RecordText(const LevelEventData& record) {
  return engine::JsonText(LevelFields(record));
}

std::string RecordText(const LevelAttemptEndEventData& record) {
  Json json = LevelFields(record);
  json["duration"] = record.duration;
  // An empty object when there is level data, and null when there is none.
  json["level_data"] = record.level_data ? Json::object() : Json();
  json["win_rate"] = record.win_rate;
  return engine::JsonText(json);
}

std::string RecordText(const LevelCompletionEventData& record) {
  Json json = LevelFields(record);
  json["completion_rate"] = record.completion_rate;
  json["skip_rate"] = record.skip_rate;
  return engine::JsonText(json);
}

}  // namespace vaultrix

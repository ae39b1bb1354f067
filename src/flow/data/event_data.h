#pragma once

// The records of the data service. Their fields are named as the keys that the server reads.

#include <optional>
#include <string>

#include "engine/core/dictionary.h"

namespace vaultrix {

/// What every record says about the install, the device and the session.
struct EventData {
  std::string anonymized_id;
  std::string date;  ///< A timestamp, as is `install_date`.
  std::string install_date;
  std::string platform;
  std::string language;  ///< Its English name.
  std::string country;   ///< Two letters.
  std::string model;
  std::string os_version;
  std::string build_version;
  std::string bundle_id;
  int session_number = 0;
  int daily_session_number = 0;
  std::string install_version;
  double session_playtime = 0;  ///< Seconds, as is `total_playtime`.
  double total_playtime = 0;
  engine::Dictionary<std::string> settings;  ///< The remote variables' chosen values.
  std::string event_name;
};

struct SessionPausedEventData : EventData {};

struct LevelEventData : EventData {
  std::string levelName;
  int loop_number = 0;
  int total_level_number = 0;
  int current_level_attempts = 0;
  int session_attempts = 0;
  int daily_attempts = 0;
  int level_attempts = 0;
};

struct LevelAttemptEventData : LevelEventData {};

/// Room for details of an attempt; this game reports none.
struct AnalyticsLevelData {};

struct LevelAttemptEndEventData : LevelAttemptEventData {
  double duration = 0;  ///< Seconds.
  std::optional<AnalyticsLevelData> level_data;
  double win_rate = 0;  ///< 1 for a win and 0 for a loss.
};

struct LevelCompletionEventData : LevelEventData {
  double completion_rate = 0;  ///< 0 when the level is begun and 2 when it is completed.
  double skip_rate = 0;
};

/// The record as one JSON object.
std::string RecordText(const EventData& record);
std::string RecordText(const LevelEventData& record);
std::string RecordText(const LevelAttemptEndEventData& record);
std::string RecordText(const LevelCompletionEventData& record);

}  // namespace vaultrix

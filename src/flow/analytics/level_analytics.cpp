/*
 * Turns the record of one level attempt into a JSON object, with its touches as an array in the
 * order in which the record holds them. Every float goes through JsonNumber on its way in, while
 * whole numbers, flags and texts are assigned directly.
 */
#include "flow/analytics/level_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/services/json_text.h"

namespace vaultrix {
namespace {

using engine::Json;
using engine::JsonNumber;

Json ToJson(const TouchData& touch) {
  Json json;
  json["time"] = JsonNumber(touch.time);
  json["value"] = touch.value;
  // Indexing a null JSON value turns it into an object, so this line creates "pos" and the next
  // two add to it.
  json["pos"]["x"] = JsonNumber(touch.pos.x);
  json["pos"]["y"] = JsonNumber(touch.pos.y);
  json["pos"]["z"] = JsonNumber(touch.pos.z);
  json["isBot"] = touch.isBot;
  return json;
}

}  // namespace

Json ToJson(const LevelAnalytics& record) {
  Json touches = Json::array();
  for (const TouchData& touch : record.touchData) touches.push_back(ToJson(touch));

  Json json;
  json["levelName"] = record.levelName;
  json["levelNumber"] = record.levelNumber;
  json["touchData"] = std::move(touches);
  json["deviceId"] = record.deviceId;
  json["hasGoldenSnitch"] = record.hasGoldenSnitch;
  json["timeScale"] = JsonNumber(record.timeScale);
  json["trampolineCount"] = record.trampolineCount;
  json["consecutiveFailed"] = record.consecutiveFailed;
  json["levelPath"] = record.levelPath;
  json["lostAgainstBot"] = record.lostAgainstBot;
  json["winRate"] = JsonNumber(record.winRate);
  json["retentionDay"] = record.retentionDay;
  json["win"] = record.win;
  json["duration"] = JsonNumber(record.duration);
  return json;
}

}  // namespace vaultrix

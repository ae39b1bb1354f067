/*
 * Turns each analytics call into one JSON object and appends it as a line to a file, which is
 * moved aside when it grows too large. A write error is logged rather than returned to the caller.
 */
#include "engine/services/analytics_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/data_files.h"
#include "engine/services/json_text.h"

namespace engine {
namespace {

constexpr std::string_view kFile = "analytics.jsonl";
constexpr std::string_view kOldFile = "analytics.old.jsonl";

}  // namespace

void AnalyticsFile::Send(std::string_view name, std::optional<float> number) {
  Json call = {{"service", "design"}, {"event", name}};
  if (number) call["value"] = JsonNumber(*number);
  Append(call);
}

void AnalyticsFile::GameStarted(std::string_view level) {
  Append({{"service", "publisher"}, {"event", "gameStarted"}, {"level", level}});
}

void AnalyticsFile::GameFinished(std::string_view level, bool completed, float score) {
  Append({{"service", "publisher"},
          {"event", "gameFinished"},
          {"level", level},
          {"completed", completed},
          {"score", JsonNumber(score)}});
}

void AnalyticsFile::Append(const Json& call) {
  const std::string line = JsonText(call) + '\n';
  // The new line counts too: a file of 262,100 bytes and a line of 60 would pass the limit of
  // 262,144, so the line starts a new file.
  if (files_.Size(kFile) + line.size() > kLargestSize) files_.Rename(kFile, kOldFile);
  const std::error_code error = files_.Append(kFile, line);
  // A success clears the flag, so each run of failures is logged once.
  if (error && !failing_) log_.Warning("Analytics events are being lost: " + error.message());
  failing_ = static_cast<bool>(error);
}

}  // namespace engine

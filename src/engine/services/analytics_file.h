#pragma once

#include <cstdint>

#include "engine/content/node.h"
#include "engine/services/analytics_services.h"

namespace engine {

class DataFiles;
class Log;

/// Serves as both analytics services by writing each call as a line of JSON to `analytics.jsonl`.
class AnalyticsFile final : public DesignAnalytics, public PublisherAnalytics {
 public:
  /// Bytes. A full file becomes `analytics.old.jsonl`, in place of the one before.
  static constexpr std::uintmax_t kLargestSize = std::uintmax_t{256} * 1024;

  AnalyticsFile(DataFiles& files, const Log& log) : files_(files), log_(log) {}

  void Send(std::string_view name, std::optional<float> number) override;
  void GameStarted(std::string_view level) override;
  void GameFinished(std::string_view level, bool completed, float score) override;

 private:
  void Append(const Json& call);

  DataFiles& files_;
  const Log& log_;
  bool failing_ = false;  ///< The last line was lost, and that has been logged.
};

}  // namespace engine

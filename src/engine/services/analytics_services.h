#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The service that collects named events for the game's designers.
class DesignAnalytics {
 public:
  virtual ~DesignAnalytics() = default;

  virtual void Send(std::string_view name, std::optional<float> number) = 0;
};

/// The publisher's service, which hears of each level played.
class PublisherAnalytics {
 public:
  virtual ~PublisherAnalytics() = default;

  virtual void GameStarted(std::string_view level) = 0;
  virtual void GameFinished(std::string_view level, bool completed, float score) = 0;
};

}  // namespace engine

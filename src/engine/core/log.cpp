/*
 * Builds a sink that formats each entry as one line and hands it to spdlog.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <memory>
#include <string>

namespace engine {
namespace {

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
  if (level == LogLevel::Error) return spdlog::level::err;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

LogSink StandardErrorSink() {
  // The returned function shares ownership of the logger, which lives as long as any copy of it.
  // The _st sink does no locking, so calls must not overlap between threads.
  auto logger =
      std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_sink_st>());
  logger->set_pattern("%T.%e [%l] %v");
  return [logger](LogLevel level, std::string_view text, const LogOrigin& origin) {
    std::string line;
    if (!origin.tag.empty()) line += fmt::format("[{}] ", origin.tag);
    line += text;
    if (!origin.context.empty()) line += fmt::format(" ({})", origin.context);
    // Every line of the log holds its level, so no entry may span several.
    std::replace(line.begin(), line.end(), '\n', ' ');
    // Passed as a plain view, the line is not parsed as a format string, so braces in it print as
    // they are.
    logger->log(ToLibraryLevel(level), std::string_view(line));
  };
}

}  // namespace engine

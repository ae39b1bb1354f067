#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Where a line comes from. Both parts are optional.
struct LogOrigin {
  std::string_view tag;      ///< The subject, such as "Analytics".
  std::string_view context;  ///< The name of the object that speaks.
};

/// Takes each line as it is logged. The texts last only for the call.
using LogSink = std::function<void(LogLevel, std::string_view text, const LogOrigin&)>;

/// Writes `time [level] [tag] text (context)` to standard error.
LogSink StandardErrorSink();

class Log {
 public:
  explicit Log(LogSink sink) : sink_(std::move(sink)) {}

  void Info(std::string_view text, const LogOrigin& origin = {}) const {
    sink_(LogLevel::Info, text, origin);
  }
  void Warning(std::string_view text, const LogOrigin& origin = {}) const {
    sink_(LogLevel::Warning, text, origin);
  }
  void Error(std::string_view text, const LogOrigin& origin = {}) const {
    sink_(LogLevel::Error, text, origin);
  }

  /// Runs `call`; an exception out of it is logged with `context` and goes no further.
  template <class Call>
  void Guard(std::string_view context, Call&& call) const {
    try {
      call();
    } catch (const std::exception& error) {
      Error(error.what(), {.context = context});
    }
  }

 private:
  LogSink sink_;
};

}  // namespace engine

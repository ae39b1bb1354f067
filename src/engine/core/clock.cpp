/*
 * Reads elapsed time from the steady clock, which never goes back, and the date from the system
 * clock shifted by the local UTC offset.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace engine {

double SystemClock::seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::localNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime(std::chrono::duration_cast<TimeSpan>(sinceEpoch) + utcOffset());
}

std::chrono::minutes SystemClock::utcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is the one in force now, daylight saving included: 19800 seconds give 330 minutes.
  return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

DateTime VirtualClock::localNow() const {
  // Rounding keeps a sum just below a tick, say 2.9999999, from losing it.
  return start_ + std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds_));
}

}  // namespace engine

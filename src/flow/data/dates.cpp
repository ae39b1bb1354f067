/*
 * Converts local times to and from a timestamp of fixed width, writes them as a bare run of digits
 * and counts the days between two of them. Both writers split the time through CalendarTime. The
 * reader checks the whole text against one shape first and only then cuts it into fields from left
 * to right.
 */
#include "flow/data/dates.h"

#include <fmt/core.h>

#include <algorithm>

namespace vaultrix {
namespace {

namespace chrono = std::chrono;

/// A digit stands wherever this has a 0; the sign may also be a minus.
constexpr std::string_view kTimestampShape = "0000-00-00T00:00:00.0000000+00:00";

struct CalendarTime {
  explicit CalendarTime(engine::DateTime local) {
    // Rounds down rather than towards zero, so the time of day stays positive for dates before
    // 1970 too.
    const auto midnight = chrono::floor<chrono::days>(local);
    const chrono::year_month_day date(midnight);
    year = static_cast<int>(date.year());
    month = static_cast<unsigned>(date.month());
    day = static_cast<unsigned>(date.day());
    time = chrono::hh_mm_ss(local - midnight);
  }

  int year;
  unsigned month;
  unsigned day;
  chrono::hh_mm_ss<engine::TimeSpan> time;
};

bool FitsShape(char c, char shape) {
  return shape == '0' ? c >= '0' && c <= '9' : c == shape || (shape == '+' && c == '-');
}

}  // namespace

std::string FormatTimestamp(engine::DateTime local, chrono::minutes utcOffset) {
  const CalendarTime at(local);
  // Splits off the sign and keeps the parts positive: -90 minutes is written as "-01:30".
  const chrono::hh_mm_ss offset(utcOffset);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", at.year, at.month,
                     at.day, at.time.hours().count(), at.time.minutes().count(),
                     at.time.seconds().count(), at.time.subseconds().count(),
                     offset.is_negative() ? '-' : '+', offset.hours().count(),
                     offset.minutes().count());
}

std::optional<engine::DateTime> ParseTimestamp(std::string_view text, chrono::minutes utcOffset) {
  // This compares the length as well as the characters, so below each field is sure to hold digits
  // and std::stoi can't throw.
  if (!std::ranges::equal(text, kTimestampShape, FitsShape)) return std::nullopt;

  // Takes the digits of the next field and the one character that follows them.
  const auto next = [&text](size_t digits) {
    const int number = std::stoi(std::string(text.substr(0, digits)));
    // The last field has no character after it, hence the limit.
    text.remove_prefix(std::min(digits + 1, text.size()));
    return number;
  };
  // Has to come before the first call of `next`, which cuts the front off `text` and shifts the
  // sign's position.
  const bool west = text[kTimestampShape.find('+')] == '-';
  const chrono::year year(next(4));
  const chrono::month month(next(2));
  const chrono::day day(next(2));
  const chrono::hours hours(next(2));
  const chrono::minutes minutes(next(2));
  const chrono::seconds seconds(next(2));
  const engine::TimeSpan fraction(next(7));
  // Read in a statement of its own, because the operands of a + may be evaluated in either order.
  const chrono::hours offsetHours(next(2));
  const chrono::minutes offset = offsetHours + chrono::minutes(next(2));

  const chrono::year_month_day date(year, month, day);
  // The shape alone lets through a month 13 or an hour 99.
  if (!date.ok() || hours.count() > 23 || minutes.count() > 59 || seconds.count() > 59) {
    return std::nullopt;
  }
  const auto written = chrono::local_days(date) + hours + minutes + seconds + fraction;
  // Goes to UTC and from there to the asked clock: 09:00 written with +01:00 and read for an
  // offset of 120 minutes gives 10:00.
  return written - (west ? -offset : offset) + utcOffset;
}

std::string FormatDigits(engine::DateTime local) {
  const CalendarTime at(local);
  return fmt::format("{:02}{:02}{:04}{:02}{:02}{:02}", at.day, at.month, at.year,
                     at.time.hours().count(), at.time.minutes().count(), at.time.seconds().count());
}

// A part of a day is dropped, so 47 hours count as 1.
int WholeDaysBetween(engine::DateTime from, engine::DateTime to) {
  return to < from ? 0 : static_cast<int>(chrono::floor<chrono::days>(to - from).count());
}

}  // namespace vaultrix

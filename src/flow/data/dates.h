#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace vaultrix {

/// Such as "2026-03-01T09:00:00.0000000+01:00".
std::string FormatTimestamp(engine::DateTime local, std::chrono::minutes utcOffset);
/// The moment of a timestamp on a clock that is `utcOffset` ahead of UTC; nothing for other texts.
std::optional<engine::DateTime> ParseTimestamp(std::string_view text,
                                               std::chrono::minutes utcOffset);

/// Such as "01032026090000": day, month, year and time.
std::string FormatDigits(engine::DateTime local);

/// Full spans of 24 hours; 0 when the clock has been set to before `from`.
int WholeDaysBetween(engine::DateTime from, engine::DateTime to);

}  // namespace vaultrix

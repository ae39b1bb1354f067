#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace engine {

/// A country or territory.
struct Region {
  std::string code;  ///< Such as "US".
  /// Such as "United States". Always English, so that content can use it as a key.
  std::string displayName;
};

/// The region of a culture such as "en-US"; nothing if the name holds none.
std::optional<Region> RegionOfCulture(std::string_view name);

/// How the player's language and region write dates and numbers. Digits are always 0 to 9 and the
/// calendar is Gregorian. The tables behind each format are loaded when it is first used.
class Culture {
 public:
  /// `name` is like "de-DE" or "de_DE.UTF-8". When it is empty, `LC_ALL` or `LANG` decides. A name
  /// without a known language stands for "en-US".
  explicit Culture(std::string_view name);
  Culture(const Culture&) = delete;
  Culture& operator=(const Culture&) = delete;
  ~Culture();

  /// Such as "de-DE".
  const std::string& name() const { return name_; }
  /// The English name of its language, such as "German".
  std::string languageName() const;
  std::optional<Region> region() const { return RegionOfCulture(name_); }

  /// The general form: the short date, then the time with its seconds.
  std::string FormatDateTime(DateTime time) const;
  /// Reads the general form back; nothing for any other text.
  std::optional<DateTime> ParseDateTime(std::string_view text) const;

  /// With digit groups and no decimals: "1,234,567". Some cultures group with U+202F or U+00A0.
  std::string FormatGrouped(std::int64_t number) const;
  /// With as many decimals as it needs and no groups: "4", "1234.5".
  std::string FormatNumber(float number) const;

 private:
  class Formats;

  std::string name_;
  std::unique_ptr<Formats> formats_;
};

}  // namespace engine

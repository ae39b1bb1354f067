/*
 * Formats and parses dates and numbers with ICU under one culture name, which the constructor
 * settles from the given name, the environment or a default. Formatters are built from that name
 * on first use and kept for later calls. Dates are written and read with the same pattern,
 * stripped of commas and special spaces, so that formatted text can be read back to the second.
 */
#include "engine/services/culture.h"

#include <fmt/core.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cstdlib>

namespace engine {
namespace {

using Milliseconds = std::chrono::milliseconds;
using NumberFormat = icu::number::LocalizedNumberFormatter;

constexpr const char* kDefaultCulture = "en-US";
/// The years that a text may give, so that sums of dates and spans can't overflow.
constexpr std::chrono::local_days kEarliest{std::chrono::year(1) / 1 / 1};
constexpr std::chrono::local_days kLatest{std::chrono::year(10'000) / 1 / 1};

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string utf8;
  return text.toUTF8String(utf8);
}

// Cuts off an encoding or modifier: "de_DE.UTF-8" becomes "de_DE". Without either mark,
// `find_first_of` gives `npos` and the whole name stays.
icu::Locale LocaleOf(std::string_view name) {
  return {std::string(name.substr(0, name.find_first_of(".@"))).c_str()};
}

std::string_view CultureOfEnvironment() {
  // `LC_ALL` comes first because it overrides `LANG` in POSIX. A variable that is set but empty
  // counts as unset.
  for (const char* variable : {"LC_ALL", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

std::string CultureName(std::string_view wanted) {
  const icu::Locale locale = LocaleOf(wanted.empty() ? CultureOfEnvironment() : wanted);
  UErrorCode status = U_ZERO_ERROR;
  std::string name = locale.toLanguageTag<std::string>(status);
  // A tag can be made even for a language that ICU doesn't know, so the three-letter code, which
  // is empty for such a language, is checked as well.
  return U_SUCCESS(status) && *locale.getISO3Language() != '\0' ? name : kDefaultCulture;
}

/// Puts one plain space wherever a date, or its pattern, has a comma and space or a special space.
icu::UnicodeString WithPlainSpaces(icu::UnicodeString text) {
  // The special spaces go first, so that a comma followed by one of them has become a comma and
  // plain space by the last step.
  return text.findAndReplace(u"\u202f", u" ")
      .findAndReplace(u"\u00a0", u" ")
      .findAndReplace(u", ", u" ");
}

std::optional<DateTime> ParseWhole(const icu::DateFormat& format, const icu::UnicodeString& text) {
  icu::ParsePosition position;
  const UDate date = format.parse(text, position);
  // A failed parse leaves the index at 0, and an index short of the end means that other text
  // follows the date. Both are refused.
  if (position.getIndex() == 0 || position.getIndex() != text.length()) return std::nullopt;

  const std::chrono::local_time<Milliseconds> time{Milliseconds(static_cast<std::int64_t>(date))};
  if (time < kEarliest || time >= kLatest) return std::nullopt;
  return time;
}

}  // namespace

// "de-DE" gives "DE" and "Germany", while "de" alone has no country and gives nothing.
std::optional<Region> RegionOfCulture(std::string_view name) {
  const icu::Locale locale = LocaleOf(name);
  if (*locale.getCountry() == '\0') return std::nullopt;
  icu::UnicodeString displayName;
  locale.getDisplayCountry(icu::Locale::getEnglish(), displayName);
  return Region{.code = locale.getCountry(), .displayName = ToUtf8(displayName)};
}

// The ICU locale and the formatters made from it so far. The const methods of `Culture` can fill
// these caches, because a `unique_ptr` doesn't pass its constness on to what it holds.
class Culture::Formats {
 public:
  explicit Formats(const std::string& name)
      : locale_((name + "@calendar=gregorian;numbers=latn").c_str()) {}

  const icu::DateFormat& dateTime() {
    if (dateTime_) return *dateTime_;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale_, status));
    // The "j" asks for the hour cycle that the locale prefers, so an AM/PM mark appears only where
    // it is usual.
    const icu::UnicodeString pattern =
        patterns ? patterns->getBestPattern(u"yMdjms", status) : u"M/d/y h:mm:ss a";

    // ICU calls do nothing once the status holds an error, so a failure to find a pattern mustn't
    // carry over into the formatter.
    status = U_ZERO_ERROR;
    dateTime_ = std::make_unique<icu::SimpleDateFormat>(WithPlainSpaces(pattern), locale_, status);
    dateTime_->setTimeZone(*icu::TimeZone::getGMT());  // A `DateTime` is local already.
    // Refuses values out of range, such as month 13, which would otherwise roll over into the next
    // year.
    dateTime_->setLenient(false);
    return *dateTime_;
  }

  const NumberFormat& grouped() { return Number(grouped_, UNUM_GROUPING_ON_ALIGNED); }
  const NumberFormat& ungrouped() { return Number(ungrouped_, UNUM_GROUPING_OFF); }

 private:
  const NumberFormat& Number(std::optional<NumberFormat>& format, UNumberGroupingStrategy groups) {
    if (!format) {
      // Aligned grouping separates from 1,000 up, even in cultures that would leave four digits
      // together, such as Spanish. Unlimited precision lifts ICU's default of six decimals, which
      // would turn 0.0000001 into 0.
      format = icu::number::NumberFormatter::withLocale(locale_).grouping(groups).precision(
          icu::number::Precision::unlimited());
    }
    return *format;
  }

  icu::Locale locale_;
  std::unique_ptr<icu::DateFormat> dateTime_;
  std::optional<NumberFormat> grouped_;
  std::optional<NumberFormat> ungrouped_;
};

// `name_` is declared before `formats_`, and so is ready when `Formats` is built from it.
Culture::Culture(std::string_view name)
    : name_(CultureName(name)), formats_(std::make_unique<Formats>(name_)) {}

Culture::~Culture() = default;

std::string Culture::languageName() const {
  icu::UnicodeString language;
  return ToUtf8(LocaleOf(name_).getDisplayLanguage(icu::Locale::getEnglish(), language));
}

std::string Culture::FormatDateTime(DateTime time) const {
  // Rounds down before 1970 too: -0.5 ms becomes -1 and not 0.
  const auto date = std::chrono::floor<Milliseconds>(time).time_since_epoch().count();
  icu::UnicodeString text;
  return ToUtf8(formats_->dateTime().format(static_cast<UDate>(date), text));
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const {
  // As it stands first: some cultures have a special space inside their "a. m.".
  const icu::UnicodeString given = icu::UnicodeString::fromUTF8(text);
  const std::optional<DateTime> time = ParseWhole(formats_->dateTime(), given);
  return time ? time : ParseWhole(formats_->dateTime(), WithPlainSpaces(given));
}

std::string Culture::FormatGrouped(std::int64_t number) const {
  UErrorCode status = U_ZERO_ERROR;
  return ToUtf8(formats_->grouped().formatInt(number, status).toString(status));
}

std::string Culture::FormatNumber(float number) const {
  // From the float's own digits: as a double it would show a tail that was never meant.
  const std::string digits = fmt::format("{}", number);
  UErrorCode status = U_ZERO_ERROR;
  const auto text = formats_->ungrouped().formatDecimal(digits, status).toString(status);
  // If ICU fails, the plain digits are returned, with '.' as the decimal mark.
  return U_SUCCESS(status) ? ToUtf8(text) : digits;
}

}  // namespace engine

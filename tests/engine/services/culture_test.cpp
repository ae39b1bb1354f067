/*
 * Checks how dates and numbers are written for a culture, and that its own dates can be read back
 * while other text is refused. Names may come in the system's form, with an encoding or modifier,
 * and unusable ones fall back to American English.
 */
#include "engine/services/culture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A local time without a zone, so results don't depend on the machine's zone.
constexpr DateTime kEvening = std::chrono::local_days(2026y / 3 / 14) + 21h + 5min + 9s;

TEST(CultureTest, WritesDatesAndNumbersAsTheCultureDoes) {
  const Culture american("C.UTF-8");
  EXPECT_EQ(american.name(), "en-US");
  // The extra 900 milliseconds are cut off, not rounded up to :10.
  EXPECT_EQ(american.FormatDateTime(kEvening + 900ms), "3/14/2026 9:05:09 PM");
  EXPECT_EQ(american.FormatGrouped(-1234567), "-1,234,567");
  EXPECT_EQ(american.FormatNumber(4), "4");

  const Culture german("de_DE.UTF-8@euro");
  EXPECT_EQ(german.FormatDateTime(kEvening), "14.3.2026 21:05:09");
  EXPECT_EQ(german.FormatGrouped(1234), "1.234");
  EXPECT_EQ(german.FormatNumber(1234.1f), "1234,1");
  EXPECT_EQ(german.languageName(), "German");
  EXPECT_EQ(german.region().value().displayName, "Germany");

  // Arabic as used in Egypt still gets Western digits here.
  EXPECT_EQ(Culture("ar-EG").FormatGrouped(1234), "1,234");
  EXPECT_FALSE(Culture("fr").region());
  for (const char* name : {"POSIX", "!?"}) EXPECT_EQ(Culture(name).name(), "en-US");
}

TEST(CultureTest, ReadsItsOwnDatesBack) {
  for (const char* name :
       {"en-US", "en-GB", "en-CA", "de-DE", "fr-FR", "fr-CA", "es-US", "fi-FI", "bg-BG", "ja-JP",
        "ko-KR", "zh-TW", "th-TH", "ar-SA", "fa-IR", "hi-IN"}) {
    const Culture culture(name);
    // Goes through all 24 hours and past midnight, so noon, midnight and a change of date are
    // covered. Whole seconds matter, as the text holds no fractions.
    for (DateTime time = kEvening; time < kEvening + 24h; time += 1h) {
      const std::string text = culture.FormatDateTime(time);
      ASSERT_TRUE(culture.ParseDateTime(text) == time) << name << ": " << text;
    }
  }
}

TEST(CultureTest, ReadsNoOtherText) {
  const Culture culture("en-US");
  // Accepts a comma after the date and a narrow no-break space before PM, though neither is
  // written.
  EXPECT_TRUE(culture.ParseDateTime("3/14/2026, 9:05:09\u202fPM") == kEvening);
  // Among these are a fourteenth month, trailing words and a five-digit year.
  for (const char* text : {"", "soon", "14.3.2026 21:05:09", "14/3/2026 9:05:09 PM",
                           "3/14/2026 9:05:09 PM or so", "3/14/99999 9:05:09 PM"}) {
    EXPECT_FALSE(culture.ParseDateTime(text)) << text;
  }
}

}  // namespace
}  // namespace engine

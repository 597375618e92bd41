/*
 * Pins the exact English wording of chart numbers, coordinates, day lengths and dates. One table
 * holds text already produced beside the text expected, so the loop only compares strings and
 * names the failing row.
 */
#include "almanac/text/chart_texts.h"

#include <gtest/gtest.h>

#include "almanac/text/number_text.h"

namespace {

// The sign that counts is the one left after rounding: -0.0000001 becomes 0 and so reads E, not W.
// Lengths are in minutes: 17 * 60 + 33 = 1053 gives 17 h 33 min, and 1440 gives 24 h with the
// minutes padded to 00.
TEST(ChartTexts, WriteNumbersDatesAndLengthsInEnglish) {
  const struct {
    const char* name;
    std::string text;
    std::string expected;
  } rows[] = {
      {"a decimal to its places", tavrel::DecimalText(12.26, 1), "12.3"},
      {"trailing zeros dropped", tavrel::DecimalText(3.0, 1), "3"},
      {"a negative zero is zero", tavrel::DecimalText(-0.01, 1), "0"},
      {"a negative value", tavrel::DecimalText(-0.25, 2), "-0.25"},
      {"a whole number keeps its zeros", tavrel::DecimalText(1440, 1), "1440"},
      {"north latitude", tavrel::LatitudeText(55.7558), "55.7558° N"},
      {"south latitude", tavrel::LatitudeText(-33.8688), "33.8688° S"},
      {"latitude to six places, as the json has it", tavrel::LatitudeText(55.7558333333), "55.755833° N"},
      {"east longitude", tavrel::LongitudeText(151.2093), "151.2093° E"},
      {"west longitude", tavrel::LongitudeText(-78.4678), "78.4678° W"},
      {"a tiny west longitude rounds to zero east", tavrel::LongitudeText(-0.0000001), "0° E"},
      {"a day length", tavrel::DurationText(17 * 60 + 33), "17 h 33 min"},
      {"a whole day", tavrel::DurationText(1440), "24 h 00 min"},
      {"day and month", tavrel::DayMonthText({21, 6, 2026}), "21 Jun"},
      {"with the year", tavrel::DayMonthYearText({1, 12, 2026}), "1 Dec 2026"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.text, row.expected);
  }
}

}  // namespace

/*
 * Checks the day count that engine::Calendar gives for a day, month and year, from ordinary dates
 * to the ends of the 32-bit range. The tests compare exactly, which works because whole numbers of
 * this size and 0.5 fit a double without rounding. JulianDay and DayFraction add up to the Julian
 * date at midnight: 2451544 + 0.5 for 1 January 2000.
 */
#include "engine/day_number.h"

#include <gtest/gtest.h>

namespace {

struct DayCase {
  const char* name;
  double day;
  int month;
  int year;
  double julianDay;
};

// The rows around the start of 1583 fix where the calendar changes: the day after 2299247 would be
// 2299248, and dropping ten days makes it 2299238. 31 April is not rejected but counts on to 1
// May, 2451665.
const DayCase kDayCases[] = {
    {"epoch year", 1, 1, 2000, 2451544},
    {"equinox", 21, 3, 2000, 2451624},
    {"september, sign of zero", 1, 9, 2000, 2451788},
    {"julian calendar branch", 1, 3, 1500, 2268992},
    {"last julian day", 31, 12, 1582, 2299247},
    {"first gregorian day is nine less", 1, 1, 1583, 2299238},
    {"day past the month's end", 31, 4, 2000, 2451665},
    {"leap day of a century year", 29, 2, 2000, 2451603},
};

TEST(Calendar, GivesTheJulianDayOfTheDate) {
  for (const auto& row : kDayCases) {
    SCOPED_TRACE(row.name);
    const engine::DayNumber n = engine::Calendar(row.day, row.month, row.year);
    EXPECT_EQ(n.JulianDay, row.julianDay);
    EXPECT_EQ(n.DayFraction, 0.5);
  }
}

TEST(Calendar, WrapsItsIntegerProductsLikeThirtyTwoBitArithmetic) {
  // 367 * 5852000 = 2147684000 wraps to -2147283296; the day count follows it:
  // 2 + (30 - 10241000 + 1 - 43890 + 1721027) - 2147283296, less one for the fraction.
  const engine::DayNumber n = engine::Calendar(1, 1, 5852000);
  // This lies below -2147483648, so the product wraps but the total must be kept in a wider type.
  EXPECT_EQ(n.JulianDay, -2155847127);
  EXPECT_EQ(n.DayFraction, 0.5);
}

// Where the quotients' numerators take their extreme values: the day count's
// divisions toward zero at both ends of the 32-bit months and years.
TEST(Calendar, DividesTowardZeroAtTheExtremes) {
  // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit in
  // a 32-bit int.
  const DayCase rows[] = {
      {"most negative month", 1, -2147483647 - 1, 2000, 74716040},
      {"largest month", 1, 2147483647, 2000, 551934599},
      {"most negative year", 1, 1, -2147483647 - 1, 1612333793},
      {"largest year", 1, 12, 2147483647, -1624997835},
      {"every field largest", 2147483647, 2147483647, 2147483647, 1104180785},
      {"every field most negative", -2147483647.0 - 1, -2147483647 - 1, -2147483647 - 1, -460584485},
      {"a month before the year", 15, -13, 2000, 2451131},
      {"a year far back", 15, 10, -2000000000, 3941128960},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const engine::DayNumber n = engine::Calendar(row.day, row.month, row.year);
    EXPECT_EQ(n.JulianDay, row.julianDay);
    EXPECT_EQ(n.DayFraction, 0.5);
  }
}

}  // namespace

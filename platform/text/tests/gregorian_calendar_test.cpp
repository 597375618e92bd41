/*
 * Table check of DaysInMonth, months counted from 1: 1900 divides by 100 but not by 400, so its
 * February has 28 days, 2000 divides by 400 and has 29, and the rule of four also holds for year
 * -4.
 */
#include "platform/text/gregorian_calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(GregorianCalendar, CountsTheDaysOfEachMonth) {
  const struct {
    const char* name;
    std::int32_t month;
    std::int32_t year;
    std::int32_t days;
  } rows[] = {
      {"January", 1, 2003, 31},
      {"February of a common year", 2, 2003, 28},
      {"February of a leap year", 2, 2004, 29},
      {"February of a century year", 2, 1900, 28},
      {"February of a fourth century year", 2, 2000, 29},
      {"April", 4, 2004, 30},
      {"December", 12, 2003, 31},
      {"a negative leap year", 2, -4, 29},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(platform::DaysInMonth(row.month, row.year), row.days);
  }
}

}  // namespace

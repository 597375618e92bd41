/*
 * Checks which texts are read as a date and which are refused, by comparing the whole optional
 * result with the expected one.
 */
#include "calendar/cli/date_argument.h"

#include <optional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace ombrin {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CalendarDate and outside the unnamed one below.
void PrintTo(const CalendarDate& date, std::ostream* out) {
  *out << date.Day << '.' << date.Month << '.' << date.Year;
}

namespace {

struct DateRow {
  const char* name;
  const char* text;
  // No value means that the text must be refused.
  std::optional<CalendarDate> date;
};

// Most refused rows break a single rule. The leap days go together: 2004 divides by 4, 1900 also
// divides by 100 but not by 400, and 2000 divides by 400, so only 1900 of these three has no 29
// February.
TEST(ParseDateArgument, ReadsRealDatesOnly) {
  const std::vector<DateRow> rows = {
      {"day first with dots", "11.09.2003", CalendarDate{11, 9, 2003}},
      {"one-digit day and month", "1.3.2004", CalendarDate{1, 3, 2004}},
      {"year first with dashes", "2003-09-11", CalendarDate{11, 9, 2003}},
      {"leap day of a leap year", "29.02.2004", CalendarDate{29, 2, 2004}},
      {"leap day of a common year", "29.02.2003", std::nullopt},
      {"leap day of a century year", "29.02.1900", std::nullopt},
      {"leap day of a fourth century year", "29.02.2000", CalendarDate{29, 2, 2000}},
      {"day 31 of a 30-day month", "31.04.2004", std::nullopt},
      {"day zero", "00.04.2004", std::nullopt},
      {"month 13", "01.13.2004", std::nullopt},
      {"year zero", "01.01.0000", std::nullopt},
      {"two-digit year", "01.01.04", std::nullopt},
      {"sign in a field", "+1.01.2004", std::nullopt},
      {"trailing text", "01.01.2004x", std::nullopt},
      {"slashes", "01/01/2004", std::nullopt},
      {"year first with one-digit month", "2004-1-01", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const DateRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ParseDateArgument(row.text), row.date);
  }
}

}  // namespace
}  // namespace ombrin

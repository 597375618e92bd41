/*
 * Checks which day, month and year triples count as real Gregorian dates, and the step from one
 * date to the next.
 */
#include "almanac/text/gregorian_date.h"

#include <gtest/gtest.h>

namespace {

// A century is a leap year only when 400 divides it, hence 2000 against 1900. The year 1583 passes
// where 1582 does not.
TEST(GregorianDate, KnowsRealDates) {
  struct Row {
    const char* name;
    tavrel::GregorianDate date;
    bool real;
  };
  const Row rows[] = {
      {"ordinary", {21, 3, 2000}, true},
      {"leap day of 2000", {29, 2, 2000}, true},
      {"no leap day in 1900", {29, 2, 1900}, false},
      {"april has 30", {31, 4, 2000}, false},
      {"day zero", {0, 1, 2000}, false},
      {"month 13", {1, 13, 2000}, false},
      {"first gregorian year", {1, 1, 1583}, true},
      {"julian year", {1, 1, 1582}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(tavrel::IsRealGregorianDate(row.date), row.real);
  }
}

TEST(GregorianDate, NextDayCrossesMonthsAndYears) {
  // Turns the date into text, so one comparison covers the three fields and a failure prints
  // readably.
  const auto next = [](tavrel::GregorianDate d) {
    const tavrel::GregorianDate n = tavrel::NextDay(d);
    return std::to_string(n.Day) + "." + std::to_string(n.Month) + "." + std::to_string(n.Year);
  };
  EXPECT_EQ(next({28, 2, 2001}), "1.3.2001");
  EXPECT_EQ(next({28, 2, 2004}), "29.2.2004");
  EXPECT_EQ(next({30, 4, 2000}), "1.5.2000");
  EXPECT_EQ(next({31, 12, 1999}), "1.1.2000");
}

}  // namespace

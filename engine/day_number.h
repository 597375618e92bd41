#pragma once

#include <cstdint>

namespace engine {

struct DayNumber {
  double JulianDay;    // a whole number
  double DayFraction;  // in [0, 1)
};

// The Julian day number of a calendar date, by the integer day count
//   J = 367 Y - 7 (Y + (M + 9) / 12) / 4 - 3 ((Y + (M - 9) / 7) / 100 + 1) / 4
//       + 275 M / 9 + D + 1721029
// each quotient truncated, the form given with the low-precision formulae of
// T. C. Van Flandern and K. F. Pulkkinen, Astrophysical Journal Supplement
// Series 41 (1979) 391-411; before 1583 the century term and the 2 are left
// out, which counts the Julian calendar.
// Given:
//   day    day of the month, the fraction a time of day (a whole day: 0 h)
//   month  1 to 12
//   year   the year, astronomical
// Returned: JulianDay, a whole number, and DayFraction in [0, 1), so that
// JulianDay + DayFraction is the Julian date of the instant; for a whole day the
// fraction is 0.5 (0 h universal time). 2000 January 1 gives 2451544 and 0.5.
// Inputs are not checked: a day past the month's end counts on into the next
// month, and no input makes it fail.
DayNumber Calendar(double day, std::int32_t month, std::int32_t year);

}  // namespace engine

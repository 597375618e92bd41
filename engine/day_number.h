#pragma once

#include <cstdint>

namespace engine {

struct DayNumber {
  double JulianDay;    // a whole number
  double DayFraction;  // in [0, 1)
};

// Julian day number of a calendar date: Gregorian from 1583 on, Julian
// before. Inputs are not checked: a day past the month's end counts on
// into the next month. For a whole day the fraction is 0.5, so that
// JulianDay + DayFraction is 0 h universal time of the date.
// Source: a Meeus-style day count with a century correction.
DayNumber Calendar(double day, std::int32_t month, std::int32_t year);

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

#include "almanac/text/gregorian_date.h"

namespace tavrel {

// The English texts of the daylight chart's labels.

std::string_view MonthAbbreviation(std::int32_t month);  // "Jan" for 1

std::string DayMonthText(const GregorianDate& date);      // "21 Jun"
std::string DayMonthYearText(const GregorianDate& date);  // "21 Jun 2026"

// A length of time as the chart writes it: "17 h 33 min", "0 h 00 min".
std::string DurationText(int minutes);

// Decimal degrees as the json gives them, and the hemisphere:
// "55.7558° N", "33.8688° S", "151.2093° E", "0° E".
std::string LatitudeText(double degrees);
std::string LongitudeText(double degrees);

}  // namespace tavrel

#pragma once

#include <string>
#include <string_view>

#include "almanac/text/gregorian_date.h"

namespace tavrel {

// The English texts of the daylight chart's labels.

// The value to at most `places` decimals, without trailing zeros, with "." as
// the point whatever the locale: "12.5", "3", "-0.25".
std::string DecimalText(double value, int places);
void AppendDecimal(std::string& text, double value, int places);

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

/*
 * Month lengths come from a common-year table, with February raised to 29 by the leap-year rule.
 */
#include "platform/text/gregorian_calendar.h"

namespace platform {

bool IsLeapYear(std::int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int32_t DaysInMonth(std::int32_t month, std::int32_t year) {
  return month == 2 && IsLeapYear(year) ? 29 : kCommonYearMonthLengths[month - 1];
}

}  // namespace platform

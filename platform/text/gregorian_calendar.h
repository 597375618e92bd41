#pragma once

#include <array>
#include <cstdint>

namespace platform {

// The lengths of the months of a common year, January first.
inline constexpr std::array<std::int32_t, 12> kCommonYearMonthLengths = {31, 28, 31, 30, 31, 30,
                                                                         31, 31, 30, 31, 30, 31};

// Every fourth year, but of the century years only every fourth.
bool IsLeapYear(std::int32_t year);

// The days of month 1 to 12 of the year on the Gregorian calendar.
std::int32_t DaysInMonth(std::int32_t month, std::int32_t year);

}  // namespace platform

#pragma once

#include <cstdint>

namespace tavrel {

struct GregorianDate {
  std::int32_t Day;
  std::int32_t Month;
  std::int32_t Year;
};

// A real date of the Gregorian calendar, which the almanac counts from 1583 on.
bool IsRealGregorianDate(const GregorianDate& date);

// The next calendar day of a real Gregorian date before the last day of the
// year 2147483647.
GregorianDate NextDay(const GregorianDate& date);

}  // namespace tavrel

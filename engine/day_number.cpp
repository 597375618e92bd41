#include "engine/day_number.h"

#include "engine/constants.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {
namespace {

using platform::Extended;
using platform::SignOf;
using platform::Store;
using platform::Trunc;
using platform::Wrap32;

// Each quotient of the day count is written as the original truncated it,
// Trunc(n / d) of an extended quotient, and formed as C++'s integer division,
// toward zero, which gives the same: the numerators are whole and below 2^40
// in size, so a quotient that is not whole is at least 1/d >= 1/100 from
// either whole number beside it, and the extended division, off by less than
// 2^-24, cannot reach one.

// The century correction, -Trunc(3 (Trunc(J3 / 100) + 1) / 4) with J3 the
// year moved by a month term, as a 32-bit integer.
std::int32_t CenturyTerm(std::int32_t month, std::int32_t year) {
  const std::int32_t fromSeptember = Wrap32(std::int64_t{month} - 9);
  const int sign = SignOf(fromSeptember);
  const std::int32_t distance = sign < 0 ? Wrap32(-std::int64_t{fromSeptember}) : fromSeptember;
  std::int32_t j3 = Wrap32(year + sign * std::int64_t{distance / 7});
  j3 = Wrap32(-(3 * (std::int64_t{j3} / 100 + 1) / 4));
  return j3;
}

}  // namespace

DayNumber Calendar(double day, std::int32_t month, std::int32_t year) {
  const std::int32_t gregorian = year < kGregorianYear ? 0 : 1;
  const double wholeDay = static_cast<double>(Trunc(day));
  double fraction = Store(Extended(day) - wholeDay - Extended(0.5L));

  const std::int64_t yearsFromMarch = std::int64_t{Wrap32(std::int64_t{month} + 9) / 12} + year;
  double j = Store(-Extended(7 * yearsFromMarch / 4));

  const std::int32_t century = gregorian == 1 ? CenturyTerm(month, year) : 0;
  const std::int32_t monthDays = Wrap32(std::int64_t{275} * month);
  j = Store(Extended(monthDays / 9) + j + wholeDay + Wrap32(std::int64_t{century} * gregorian));
  j = Store(Extended(2 * gregorian) + (Extended(j) + Extended(kCalendarOffset)) +
            Wrap32(std::int64_t{367} * year));

  if (fraction < 0) {
    fraction = Store(Extended(fraction) + 1);
    j = Store(Extended(j) - 1);
  }
  return {j, fraction};
}

}  // namespace engine

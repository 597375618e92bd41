#include "engine/day_number.h"

#include "engine/constants.h"
#include "platform/extended_arithmetic.h"

namespace engine {
namespace {

using platform::Extended;
using platform::SignOf;
using platform::Store;
using platform::Trunc;
using platform::Wrap32;

// The century correction, -Trunc(3 (Trunc(J3 / 100) + 1) / 4) with J3 the
// year moved by a month term, as a 32-bit integer.
std::int32_t CenturyTerm(std::int32_t month, std::int32_t year) {
  const std::int32_t fromSeptember = Wrap32(std::int64_t{month} - 9);
  const int sign = SignOf(fromSeptember);
  const std::int32_t distance = sign < 0 ? Wrap32(-std::int64_t{fromSeptember}) : fromSeptember;
  std::int32_t j3 = Wrap32(year + sign * Trunc(Extended(distance) / 7));
  j3 = Wrap32(-Trunc(Extended(3 * (Trunc(Extended(j3) / 100) + 1)) / 4));
  return j3;
}

}  // namespace

DayNumber Calendar(double day, std::int32_t month, std::int32_t year) {
  const std::int32_t gregorian = year < kGregorianYear ? 0 : 1;
  const double wholeDay = static_cast<double>(Trunc(day));
  double fraction = Store(Extended(day) - wholeDay - Extended(0.5L));

  const std::int64_t yearsFromMarch = Trunc(Extended(Wrap32(std::int64_t{month} + 9)) / 12) + year;
  double j = Store(-Extended(Trunc(Extended(7 * yearsFromMarch) / 4)));

  const std::int32_t century = gregorian == 1 ? CenturyTerm(month, year) : 0;
  const std::int32_t monthDays = Wrap32(std::int64_t{275} * month);
  j = Store(Extended(Trunc(Extended(monthDays) / 9)) + j + wholeDay +
            Wrap32(std::int64_t{century} * gregorian));
  j = Store(Extended(2 * gregorian) + (Extended(j) + Extended(kCalendarOffset)) +
            Wrap32(std::int64_t{367} * year));

  if (fraction < 0) {
    fraction = Store(Extended(fraction) + 1);
    j = Store(Extended(j) - 1);
  }
  return {j, fraction};
}

}  // namespace engine

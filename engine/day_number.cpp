#include "day_number.h"

#include "constants.h"
#include "extended_real.h"

namespace engine {
namespace {

// The century correction, -Trunc(3 (Trunc(J3 / 100) + 1) / 4) with J3 the
// year moved by a month term, as a 32-bit integer.
std::int32_t CenturyTerm(std::int32_t month, std::int32_t year) {
  const std::int32_t fromSeptember = Wrap32(std::int64_t{month} - 9);
  const int sign = SignOf(fromSeptember);
  const std::int32_t distance = sign < 0 ? Wrap32(-std::int64_t{fromSeptember}) : fromSeptember;
  std::int32_t j3 = Wrap32(year + sign * Trunc(static_cast<long double>(distance) / 7));
  j3 = Wrap32(-Trunc(static_cast<long double>(3 * (Trunc(static_cast<long double>(j3) / 100) + 1)) / 4));
  return j3;
}

}  // namespace

DayNumber Calendar(double day, std::int32_t month, std::int32_t year) {
  const std::int32_t gregorian = year < kGregorianYear ? 0 : 1;
  const double wholeDay = static_cast<double>(Trunc(day));
  double fraction = Store(static_cast<long double>(day) - wholeDay - 0.5L);

  const std::int64_t yearsFromMarch = Trunc(static_cast<long double>(Wrap32(std::int64_t{month} + 9)) / 12) + year;
  double j = Store(-static_cast<long double>(Trunc(static_cast<long double>(7 * yearsFromMarch) / 4)));

  const std::int32_t century = gregorian == 1 ? CenturyTerm(month, year) : 0;
  const std::int32_t monthDays = Wrap32(std::int64_t{275} * month);
  j = Store(static_cast<long double>(Trunc(static_cast<long double>(monthDays) / 9)) + j + wholeDay +
            Wrap32(std::int64_t{century} * gregorian));
  j = Store(static_cast<long double>(2 * gregorian) + (j + kCalendarOffset) + Wrap32(std::int64_t{367} * year));

  if (fraction < 0) {
    fraction = Store(fraction + 1.0L);
    j = Store(j - 1.0L);
  }
  return {j, fraction};
}

}  // namespace engine

#include "calendar/estimate/estimate.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/arithmetic/degree.h"
#include "platform/arithmetic/extended_arithmetic.h"
#include "platform/text/gregorian_calendar.h"

namespace ombrin {
namespace {

using platform::Abs;
using platform::ArcTan2;
using platform::Extended;
using platform::LibrarySin;
using platform::LibraryTan;
using platform::SquareRoot;
using platform::Store;
using platform::Trunc;

constexpr int kEquinoxDay = 83;                          // days before the day the declination is 0
constexpr long double kDeclinationAmplitude = 23.5L;     // degrees
constexpr long double kDegreesPerHour = 15;              // degrees of the sun's hour angle in an hour
constexpr long double kSixty = 60;                       // minutes in a degree and in an hour
constexpr long double kRadian = 57.295779513082320877L;  // degrees per radian

// A step of the estimate that has no value; like a floating-point fault, it gives the polar texts.
class EstimateFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int DaysBefore(const CalendarDate& date) {
  // Outside the table: no day of the year to count from.
  if (date.Month < 1 || date.Month > 12) throw EstimateFault("no such month");
  // The program's own table: February by every fourth year, with no century rule.
  auto lengths = platform::kCommonYearMonthLengths;
  lengths[1] = date.Year % 4 == 0 ? 29 : 28;
  int days = 0;
  for (int month = 1; month < date.Month; ++month) days += lengths[month - 1];
  return days;
}

// Degrees and minutes as one real number of degrees, negated for the other hemisphere.
double Angle(std::int32_t degrees, std::int32_t minutes, const std::string& hemisphere,
             const char* negativeHemisphere) {
  const double angle = Store(Extended(degrees) + Extended(minutes) / Extended(kSixty));
  return hemisphere == negativeHemisphere ? -angle : angle;
}

std::string TimeLine(const char* prefix, double hours) {
  const std::int64_t wholeHours = Trunc(hours);
  const std::int64_t minutes = Trunc((Extended(hours) - Extended(wholeHours)) * Extended(kSixty));
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%02lld час. %02lld мин.", static_cast<long long>(wholeHours),
                static_cast<long long>(minutes));
  return prefix + std::string(numbers);
}

SunLines Compute(const EstimateInput& input) {
  const double latitude = Angle(input.LatitudeDegrees, input.LatitudeMinutes, input.LatitudeHemisphere, "S");
  const double longitude =
      Angle(input.LongitudeDegrees, input.LongitudeMinutes, input.LongitudeHemisphere, "W");
  const std::int64_t n = std::int64_t{DaysBefore(input.Date)} + input.Date.Day - kEquinoxDay;
  const double declination = Store(LibrarySin(Extended(n) * Extended(platform::kDegree)) *
                                   Extended(kDeclinationAmplitude) * Extended(platform::kDegree));
  const double x =
      Store(LibraryTan(declination) * LibraryTan(Extended(latitude) * Extended(platform::kDegree)));
  if (x > 1 || x < -1) throw EstimateFault("the sun does not cross the horizon");
  const double arc = Store(ArcTan2(SquareRoot(1 - Extended(x) * x), x) * Extended(kRadian));
  const double rise = Store(Abs((Extended(longitude) + arc) / Extended(kDegreesPerHour)));
  const double set = Store(Abs((Extended(longitude) - arc) / Extended(kDegreesPerHour)));
  return {TimeLine("Восход - ", rise), TimeLine("Заход   - ", set)};
}

}  // namespace

SunLines EstimateSunriseSunset(const EstimateInput& input) {
  try {
    return Compute(input);
  } catch (const EstimateFault&) {
    return {kPolarDay, kPolarNight};
  } catch (const platform::FloatFault&) {
    return {kPolarDay, kPolarNight};
  }
}

}  // namespace ombrin

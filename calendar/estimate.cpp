#include "estimate.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "extended_arithmetic.h"

namespace ombrin {
namespace {

constexpr int kEquinoxDay = 83;                            // days before the day the declination is 0
constexpr long double kDeclinationAmplitude = 23.5L;       // degrees
constexpr long double kDegreesPerHour = 15;                // degrees of the sun's hour angle in an hour
constexpr long double kSixty = 60;                         // minutes in a degree and in an hour
constexpr long double kDegree = 0.017453292519943295769L;  // radians per degree
constexpr long double kRadian = 57.295779513082320877L;    // degrees per radian

constexpr std::array<int, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int DaysBefore(const CalendarDate& date) {
  // Outside the table: no day of the year to count from.
  if (date.month < 1 || date.month > 12) throw EstimateFault("no such month");
  auto lengths = kMonthLengths;
  lengths[1] = date.year % 4 == 0 ? 29 : 28;
  int days = 0;
  for (int month = 1; month < date.month; ++month) days += lengths[month - 1];
  return days;
}

// Degrees and minutes as one real number of degrees, negated for the other hemisphere.
double Angle(std::int32_t degrees, std::int32_t minutes, const std::string& hemisphere,
             const char* negative_hemisphere) {
  const double angle = Store(static_cast<long double>(degrees) + static_cast<long double>(minutes) / kSixty);
  return hemisphere == negative_hemisphere ? -angle : angle;
}

std::string TimeLine(const char* prefix, double hours) {
  const std::int64_t whole_hours = Trunc(hours);
  const std::int64_t minutes = Trunc((hours - static_cast<long double>(whole_hours)) * kSixty);
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%02lld час. %02lld мин.", static_cast<long long>(whole_hours),
                static_cast<long long>(minutes));
  return prefix + std::string(numbers);
}

SunLines Compute(const EstimateInput& input) {
  const double latitude =
      Angle(input.latitude_degrees, input.latitude_minutes, input.latitude_hemisphere, "S");
  const double longitude =
      Angle(input.longitude_degrees, input.longitude_minutes, input.longitude_hemisphere, "W");
  const std::int64_t n = std::int64_t{DaysBefore(input.date)} + input.date.day - kEquinoxDay;
  const double declination =
      Store(std::sin(static_cast<long double>(n) * kDegree) * kDeclinationAmplitude * kDegree);
  const double x = Store(std::tan(static_cast<long double>(declination)) * std::tan(latitude * kDegree));
  if (x > 1 || x < -1) throw EstimateFault("the sun does not cross the horizon");
  const long double xl = x;
  const double arc = Store(std::atan2(std::sqrt(1 - xl * xl), xl) * kRadian);
  const double rise = Store(std::fabs((longitude + static_cast<long double>(arc)) / kDegreesPerHour));
  const double set = Store(std::fabs((longitude - static_cast<long double>(arc)) / kDegreesPerHour));
  return {TimeLine("Восход - ", rise), TimeLine("Заход   - ", set)};
}

}  // namespace

SunLines EstimateSunriseSunset(const EstimateInput& input) {
  try {
    return Compute(input);
  } catch (const EstimateFault&) {
    return {kPolarDay, kPolarNight};
  }
}

}  // namespace ombrin

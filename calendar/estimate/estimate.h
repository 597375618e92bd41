#pragma once

#include <cstdint>
#include <string>

namespace ombrin {

struct CalendarDate {
  int Day;    // 1-31
  int Month;  // 1-12
  int Year;

  bool operator==(const CalendarDate&) const = default;
};

// The inputs of the window: the calendar's date and the six coordinate fields,
// degrees and minutes as the spin edits yield them, hemispheres as typed.
struct EstimateInput {
  CalendarDate Date;
  std::int32_t LatitudeDegrees;
  std::int32_t LatitudeMinutes;
  std::string LatitudeHemisphere;  // only "S" makes it southern
  std::int32_t LongitudeDegrees;
  std::int32_t LongitudeMinutes;
  std::string LongitudeHemisphere;  // only "W" makes it western
};

// The two display lines (UTF-8).
struct SunLines {
  std::string Sunrise;
  std::string Sunset;

  bool operator==(const SunLines&) const = default;
};

inline constexpr const char* kPolarDay = "Полярный день";
inline constexpr const char* kPolarNight = "Полярная ночь";

// Sunrise and sunset from a one-line approximation of the sun's declination,
// 23.5 degrees times the sine of the day counted from the 83rd of the year:
// the hour angle at the horizon is arccos(tan(declination) tan(latitude)), and
// each time is |(longitude +/- hour angle) / 15| in hours, not reduced to a day.
// February has 29 days in every year divisible by 4 (no century rule). When
// the arc cosine has no value (|X| > 1), or anything else fails, the lines are
// kPolarDay and kPolarNight. The locale plays no part.
SunLines EstimateSunriseSunset(const EstimateInput& input);

}  // namespace ombrin

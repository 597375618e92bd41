#include "engine/sun_in_sky.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/day_number.h"

namespace {

struct SkyCase {
  const char* name;
  int day, month, year;
  int hour, minute, second;  // universal time
  double latitudeDeg, longitudeDeg;
  double altitudeDeg, azimuthDeg;  // PyEphem 4.1: the Sun's centre, pressure 0, elevation 0
};

// The day's model against a full theory: the series is good to about a
// hundredth of a degree over these two centuries.
constexpr double kTolerance = 0.05;  // degrees

TEST(SunInSky, AgreesWithAFullTheory) {
  const SkyCase rows[] = {
      {"Moscow at the winter noon", 22, 12, 2026, 9, 0, 0, 55.7558, 37.6173, 10.5805, 173.4615},
      {"Sydney on a summer evening", 10, 1, 2026, 8, 30, 0, -33.8688, 151.2093, 6.6786, 248.0172},
      {"Quito near the zenith", 20, 3, 2026, 17, 20, 0, -0.18, -78.47, 89.6162, 54.5849},
      {"Tromso in the polar night", 21, 12, 2026, 11, 0, 0, 69.65, 18.96, -3.1444, 184.0873},
      {"the south pole at midsummer", 21, 12, 2026, 0, 0, 0, -89.9, 0.0, 23.3322, 179.4548},
      {"Greenwich at the epoch", 1, 1, 2000, 12, 0, 0, 51.4769, 0.0, 15.4848, 179.2156},
      {"Honolulu at midnight in 1950", 4, 7, 1950, 10, 0, 0, 21.3, -157.86, -44.9398, 348.3862},
      {"west of the date line in 2099", 30, 9, 2099, 23, 59, 59, -45.0, -179.9, 48.1672, 356.0140},
  };
  for (const SkyCase& row : rows) {
    SCOPED_TRACE(row.name);
    const engine::DayNumber date = engine::Calendar(row.day, row.month, row.year);
    const double t0 = date.JulianDay - 2451545 + date.DayFraction;
    const double fraction = (row.hour * 3600 + row.minute * 60 + row.second) / 86400.0;
    const engine::SkyPlace sky = engine::SunInSky(t0, fraction, row.latitudeDeg, row.longitudeDeg);
    EXPECT_NEAR(sky.AltitudeDeg, row.altitudeDeg, kTolerance);
    // An azimuth's error is an arc of the sky shortened by the altitude's cosine: near the zenith any
    // azimuth is close.
    const double azimuthError = std::remainder(sky.AzimuthDeg - row.azimuthDeg, 360.0);
    EXPECT_LT(std::abs(azimuthError) * std::cos(row.altitudeDeg * M_PI / 180), kTolerance)
        << "azimuth " << sky.AzimuthDeg;
    EXPECT_GE(sky.AzimuthDeg, 0);
    EXPECT_LT(sky.AzimuthDeg, 360);
  }
}

}  // namespace

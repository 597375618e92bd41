/*
 * Holds the interpolated sun vector to the directly computed one over four spans of years. Each
 * random instant is given to both, and their directions and lengths are compared against the same
 * bound constant. One ephemeris object serves all the spans, so it is also asked for instants far
 * apart in no order.
 */
#include "almanac/sky/sun_ephemeris.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

double AngleBetween(const tavrel::sky::Vector3& a, const tavrel::sky::Vector3& b) {
  const double cross[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  // The arc tangent of sine and cosine parts keeps its precision for tiny angles, where an arc
  // cosine of a value near 1 would lose the digits this test measures.
  return std::atan2(std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]), dot);
}

// The interpolated place against ERFA's at random instants of each span of
// years: the direction within the stated bound, the distance within the same
// part of itself (it moves the parallax alone).
TEST(SunEphemeris, StaysWithinItsBoundOfErfaAtRandomInstants) {
  struct Row {
    const char* name;
    int firstYear;
    int lastYear;
  };
  const Row rows[] = {
      {"the Gregorian calendar's first centuries", 1583, 1800},
      {"the leap seconds' years", 1960, 2030},
      {"the table's years", 1900, 2100},
      {"the far future", 2100, 3000},
  };
  // The fixed seed repeats the same generator sequence on each run, so a failure can be
  // reproduced.
  std::mt19937_64 random(27);
  tavrel::sky::SunEphemeris ephemeris;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Years become days from J2000.0 by the mean Julian year: 1583 gives -417 * 365.25 =
    // -152309.25.
    std::uniform_real_distribution<double> days((row.firstYear - 2000) * 365.25,
                                                (row.lastYear - 2000) * 365.25);
    double worst = 0;
    for (int k = 0; k < 3000; ++k) {
      const double t = days(random);
      const tavrel::sky::Vector3 between = ephemeris.PositionAt(t);
      const tavrel::sky::Vector3 exact = tavrel::sky::ApparentSunCirs(t);
      worst = std::max(worst, AngleBetween(between, exact));
      const double length = std::hypot(between[0], between[1], between[2]);
      const double exactLength = std::hypot(exact[0], exact[1], exact[2]);
      EXPECT_NEAR(length / exactLength, 1, tavrel::sky::kInterpolationBoundRadians);
    }
    EXPECT_LE(worst, tavrel::sky::kInterpolationBoundRadians);
  }
}

}  // namespace

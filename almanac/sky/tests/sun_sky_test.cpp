#include "almanac/sky/sun_sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

// The altitude and azimuth a search evaluates (the segments and the local
// cubic between them) against ERFA's at the same instant, at random places
// and instants from 1583 to 2500 and at the poles: within the printed
// 0.0001 degree with room to spare, the azimuth as an arc of the sky.
TEST(SunSky, InterpolatedPlaceIsErfasAtRandomInstantsAndPlaces) {
  const auto ephemeris = std::make_shared<const tavrel::sky::SunEphemeris>();
  std::mt19937_64 random(2027);
  std::uniform_real_distribution<double> instant(-12212553600.0, 16725225600.0);
  std::uniform_real_distribution<double> latitude(-90, 90);
  std::uniform_real_distribution<double> longitude(-180, 180);
  constexpr double kWithinDeg = 3e-5;
  for (int k = 0; k < 2000; ++k) {
    const double lat = k % 100 == 0 ? 90.0 : k % 100 == 1 ? -90.0 : latitude(random);
    const tavrel::sky::SunSky sky(lat, longitude(random), ephemeris);
    const double at = instant(random);
    SCOPED_TRACE(testing::Message() << "at " << at << " latitude " << lat);
    const tavrel::sky::HorizonPlace between = sky.PlaceAt(at);
    const tavrel::sky::HorizonPlace exact = sky.ExactPlaceAt(at);
    EXPECT_NEAR(between.AltitudeDeg, exact.AltitudeDeg, kWithinDeg);
    const double arc = std::remainder(between.AzimuthDeg - exact.AzimuthDeg, 360.0) *
                       std::cos(exact.AltitudeDeg * std::acos(-1.0) / 180);
    EXPECT_LT(std::abs(arc), kWithinDeg);
  }
}

}  // namespace

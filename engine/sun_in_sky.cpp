#include "engine/sun_in_sky.h"

#include "engine/constants.h"
#include "engine/sidereal_time.h"
#include "engine/sun_position.h"
#include "platform/arithmetic/degree.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {

using platform::ArcTan2;
using platform::Extended;
using platform::SinCos;
using platform::SinCosPair;
using platform::SquareRoot;
using platform::Store;

SkyPlace SunInSky(double t0, double dayFraction, double latitudeDeg, double longitudeDeg) {
  // t1 is fixed by the date, as a run fixes it before shifting t.
  const double t1 = Store(Extended(t0) / Extended(kDaysPerCentury) + 1);
  const double longitudeTurns = Store(Extended(longitudeDeg) / 360);
  const double sidereal = GetTimeZone(t0, dayFraction, longitudeTurns);
  const SunPosition sun = PosOfSun(Store(Extended(t0) + dayFraction), t1);
  const double hourAngle = Store(Extended(sidereal) - sun.RightAscension);

  const SinCosPair lat = SinCos(Extended(latitudeDeg) * Extended(platform::kDegree));
  const SinCosPair dec = SinCos(Extended(sun.Declination));
  const SinCosPair hour = SinCos(Extended(hourAngle));
  const Extended up = lat.Sin * dec.Sin + lat.Cos * dec.Cos * hour.Cos;
  const Extended east = -(dec.Cos * hour.Sin);
  const Extended north = dec.Sin * lat.Cos - dec.Cos * hour.Cos * lat.Sin;
  // The altitude from both components, not an arc sine, keeps its digits near the zenith.
  const Extended across = SquareRoot(east * east + north * north);
  const Extended degree = Extended(platform::kDegree);
  const double altitude = Store(ArcTan2(up, across) / degree);
  Extended azimuth = ArcTan2(east, north) / degree;
  if (azimuth < 0) azimuth = azimuth + 360;
  // A tiny negative angle rounds up to 360 itself.
  double azimuthDeg = Store(azimuth);
  if (azimuthDeg >= 360) azimuthDeg = 0;
  return {altitude, azimuthDeg};
}

}  // namespace engine

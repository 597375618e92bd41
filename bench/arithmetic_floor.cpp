#include "arithmetic_floor.h"

#include <cmath>

#include "engine/constants.h"
#include "platform/degree.h"
#include "platform/extended_arithmetic.h"

namespace bench {
namespace {

using engine::kHourStep;
using engine::kTurn;
using platform::ArcTan;
using platform::Cos;
using platform::kDegree;
using platform::Sin;
using platform::SinCos;

struct Position {
  long double RA;
  long double Dec;
};

Position Sun(long double t, long double t1) {
  long double l = 0.00273790931L * t + 0.779072L;
  long double g = 0.0027377785L * t + 0.993126L;
  l = kTurn * (l - std::trunc(l));
  g = kTurn * (g - std::trunc(g));
  const auto ofL = SinCos(l);
  const auto ofG = SinCos(g);
  const auto ofTwoL = SinCos(2 * l);
  const long double v = 0.39785L * ofL.Sin - 0.01L * Sin(l - g) + 0.00333L * Sin(l + g) - ofL.Sin * (0.00021L * t1);
  const long double u = 1 - 0.03349L * ofG.Cos - 0.00014L * ofTwoL.Cos + 0.00008L * ofL.Cos;
  const long double w = -0.0001L - 0.04129L * ofTwoL.Sin + 0.03211L * ofG.Sin + 0.00104L * Sin(2 * l - g) -
                        0.00035L * Sin(2 * l + g) - ofG.Sin * (0.00008L * t1);
  long double s = w / std::sqrt(u - v * v);
  const long double ra = ArcTan(s / std::sqrt(1 - s * s)) + l;
  s = v / std::sqrt(u);
  return {ra, ArcTan(s / std::sqrt(1 - s * s))};
}

}  // namespace

long double ArithmeticFloorDay(int latitude, int longitude, int zone, int dayOfYear2000) {
  const long double t = dayOfYear2000 - 1.5L;
  const long double t1 = t / 36525 + 1;
  long double sidereal = (8640184.813L * (t / 36525) + 24110.5L + 86636.6L * zone / 24 + 240.0L * longitude) / 86400;
  sidereal = (sidereal - std::trunc(sidereal)) * 360 * kDegree;
  const Position start = Sun(t + zone / 24.0L, t1);
  Position next = Sun(t + zone / 24.0L + 1, t1);
  if (next.RA < start.RA) next.RA += kTurn;
  const auto ofLatitude = SinCos(latitude * kDegree);
  const long double horizonCos = Cos(engine::kHorizonZenith);
  const auto altitude = [&](const platform::SinCosPair& ofDec, long double h) {
    return ofLatitude.Sin * ofDec.Sin + ofLatitude.Cos * ofDec.Cos * Cos(h) - horizonCos;
  };

  long double sum = 0;
  long double ra0 = start.RA;
  long double dec0 = start.Dec;
  long double alt0 = altitude(SinCos(dec0), sidereal - ra0);
  for (int hour = 0; hour < 24; ++hour) {
    const long double p = (hour + 1) / 24.0L;
    const long double ra2 = p * (next.RA - start.RA) + start.RA;
    const long double dec2 = p * (next.Dec - start.Dec) + start.Dec;
    const long double h0 = hour * kHourStep + sidereal - ra0;
    const long double h2 = h0 + kHourStep - (ra2 - ra0);
    const long double alt2 = altitude(SinCos(dec2), h2);
    if ((alt0 < 0) != (alt2 < 0)) {
      const long double d1 = (dec2 + dec0) / 2;
      const auto ofMid = SinCos(d1);
      const long double alt1 = altitude(ofMid, (h0 + h2) / 2);
      const long double a = 2 * alt2 - 4 * alt1 + 2 * alt0;
      const long double b = 4 * alt1 - 3 * alt0 - alt2;
      const long double disc = std::sqrt(b * b - 4 * a * alt0);
      long double e = (-b + disc) / (2 * a);
      if (e > 1 || e < 0) e = (-b - disc) / (2 * a);
      const auto ofH7 = SinCos(h0 + e * (h2 - h0));
      const long double n7 = -ofMid.Cos * ofH7.Sin;
      const long double d7 = ofLatitude.Cos * ofMid.Sin - ofLatitude.Sin * ofMid.Cos * ofH7.Cos;
      sum += hour + e + ArcTan(n7 / d7) / kDegree;
    }
    ra0 = ra2;
    dec0 = dec2;
    alt0 = alt2;
  }
  return sum;
}

}  // namespace bench

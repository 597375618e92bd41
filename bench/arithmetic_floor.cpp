#include "arithmetic_floor.h"

#include <cmath>

#include "extended_real.h"

namespace bench {
namespace {

using engine::ArcTan;
using engine::Cos;
using engine::Sin;
using engine::SinCos;

constexpr long double kDegree = 0.017453292519943295769L;
constexpr long double kTurn = 6.283185307179586477L;
constexpr long double kHourStep = 0.2625161683430047278L;

struct Position {
  long double ra;
  long double dec;
};

Position Sun(long double t, long double t1) {
  long double l = 0.00273790931L * t + 0.779072L;
  long double g = 0.0027377785L * t + 0.993126L;
  l = kTurn * (l - std::trunc(l));
  g = kTurn * (g - std::trunc(g));
  const auto ofL = SinCos(l);
  const auto ofG = SinCos(g);
  const auto ofTwoL = SinCos(2 * l);
  const long double v = 0.39785L * ofL.sin - 0.01L * Sin(l - g) + 0.00333L * Sin(l + g) - ofL.sin * (0.00021L * t1);
  const long double u = 1 - 0.03349L * ofG.cos - 0.00014L * ofTwoL.cos + 0.00008L * ofL.cos;
  const long double w = -0.0001L - 0.04129L * ofTwoL.sin + 0.03211L * ofG.sin + 0.00104L * Sin(2 * l - g) -
                        0.00035L * Sin(2 * l + g) - ofG.sin * (0.00008L * t1);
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
  if (next.ra < start.ra) next.ra += kTurn;
  const auto ofLatitude = SinCos(latitude * kDegree);
  const long double horizonCos = Cos(1.5853349194640094);
  const auto altitude = [&](const engine::SinCosPair& ofDec, long double h) {
    return ofLatitude.sin * ofDec.sin + ofLatitude.cos * ofDec.cos * Cos(h) - horizonCos;
  };

  long double sum = 0;
  long double ra0 = start.ra;
  long double dec0 = start.dec;
  long double alt0 = altitude(SinCos(dec0), sidereal - ra0);
  for (int hour = 0; hour < 24; ++hour) {
    const long double p = (hour + 1) / 24.0L;
    const long double ra2 = p * (next.ra - start.ra) + start.ra;
    const long double dec2 = p * (next.dec - start.dec) + start.dec;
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
      const long double n7 = -ofMid.cos * ofH7.sin;
      const long double d7 = ofLatitude.cos * ofMid.sin - ofLatitude.sin * ofMid.cos * ofH7.cos;
      sum += hour + e + ArcTan(n7 / d7) / kDegree;
    }
    ra0 = ra2;
    dec0 = dec2;
    alt0 = alt2;
  }
  return sum;
}

}  // namespace bench

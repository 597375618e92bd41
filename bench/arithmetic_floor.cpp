/*
 * Estimates the sun's horizon crossings for one local day as plain arithmetic. The sun's place is
 * worked out at local midnight and 24 hours later, then interpolated linearly to each hour mark.
 * Where the altitude changes sign between marks, a parabola gives the moment, and the time and
 * azimuth go into one running sum. No state outlives a call.
 */
#include "bench/arithmetic_floor.h"

#include <cstdint>

#include "engine/constants.h"
#include "platform/arithmetic/degree.h"

namespace bench {
namespace {

using platform::ArcTan;
using platform::Cos;
using platform::Extended;
using platform::Sin;
using platform::SinCos;

constexpr Extended kTurn = engine::kTurn;
constexpr Extended kHourStep = engine::kHourStep;
constexpr Extended kDegree = platform::kDegree;

// Toward zero and the square root without the fault checks of the layer.
Extended Whole(Extended x) { return Extended(static_cast<std::int64_t>(x)); }
Extended Root(Extended x) { return platform::X87Sqrt(x); }

struct Position {
  Extended RA;
  Extended Dec;
};

// Angles are built in turns, cut to their fraction, then scaled to radians. RA is an offset added
// to l, so it drops by a turn when l wraps.
Position Sun(Extended t, Extended t1) {
  Extended l = Extended(0.00273790931L) * t + Extended(0.779072L);
  Extended g = Extended(0.0027377785L) * t + Extended(0.993126L);
  l = kTurn * (l - Whole(l));
  g = kTurn * (g - Whole(g));
  const auto ofL = SinCos(l);
  const auto ofG = SinCos(g);
  const auto ofTwoL = SinCos(2 * l);
  const Extended v = Extended(0.39785L) * ofL.Sin - Extended(0.01L) * Sin(l - g) +
                     Extended(0.00333L) * Sin(l + g) - ofL.Sin * (Extended(0.00021L) * t1);
  const Extended u =
      1 - Extended(0.03349L) * ofG.Cos - Extended(0.00014L) * ofTwoL.Cos + Extended(0.00008L) * ofL.Cos;
  const Extended w = Extended(-0.0001L) - Extended(0.04129L) * ofTwoL.Sin + Extended(0.03211L) * ofG.Sin +
                     Extended(0.00104L) * Sin(2 * l - g) - Extended(0.00035L) * Sin(2 * l + g) -
                     ofG.Sin * (Extended(0.00008L) * t1);
  // An arcsine by way of the arctangent: s is the sine, s / Root(1 - s * s) the tangent.
  Extended s = w / Root(u - v * v);
  const Extended ra = ArcTan(s / Root(1 - s * s)) + l;
  s = v / Root(u);
  return {ra, ArcTan(s / Root(1 - s * s))};
}

}  // namespace

Extended ArithmeticFloorDay(int latitude, int longitude, int zone, int dayOfYear2000) {
  // Days from noon of 1 January 2000: day 1 gives -0.5, the midnight before.
  const Extended t = Extended(dayOfYear2000) - Extended(1.5L);
  const Extended t1 = t / 36525 + 1;
  Extended sidereal = (Extended(8640184.813L) * (t / 36525) + Extended(24110.5L) +
                       Extended(86636.6L) * zone / 24 + Extended(240.0L) * longitude) /
                      86400;
  sidereal = (sidereal - Whole(sidereal)) * 360 * kDegree;
  const Position start = Sun(t + Extended(zone) / 24, t1);
  Position next = Sun(t + Extended(zone) / 24 + 1, t1);
  // Without the added turn, interpolation would run backwards round the circle on the day RA
  // wraps.
  if (next.RA < start.RA) next.RA += kTurn;
  const auto ofLatitude = SinCos(latitude * kDegree);
  const Extended horizonCos = Cos(engine::kHorizonZenith);
  const auto altitude = [&](const platform::SinCosPair& ofDec, Extended h) {
    return ofLatitude.Sin * ofDec.Sin + ofLatitude.Cos * ofDec.Cos * Cos(h) - horizonCos;
  };

  Extended sum = 0;
  Extended ra0 = start.RA;
  Extended dec0 = start.Dec;
  Extended alt0 = altitude(SinCos(dec0), sidereal - ra0);
  for (int hour = 0; hour < 24; ++hour) {
    const Extended p = Extended(hour + 1) / 24;
    const Extended ra2 = p * (next.RA - start.RA) + start.RA;
    const Extended dec2 = p * (next.Dec - start.Dec) + start.Dec;
    const Extended h0 = hour * kHourStep + sidereal - ra0;
    const Extended h2 = h0 + kHourStep - (ra2 - ra0);
    const Extended alt2 = altitude(SinCos(dec2), h2);
    // Two crossings within one hour leave equal signs and go unseen.
    if ((alt0 < 0) != (alt2 < 0)) {
      const Extended d1 = (dec2 + dec0) / 2;
      const auto ofMid = SinCos(d1);
      const Extended alt1 = altitude(ofMid, (h0 + h2) / 2);
      // Parabola a*e*e + b*e + alt0 through the hour's start, middle and end: altitudes -1, 0, 3
      // give a = 4, b = 0, e = 0.5.
      const Extended a = 2 * alt2 - 4 * alt1 + 2 * alt0;
      const Extended b = 4 * alt1 - 3 * alt0 - alt2;
      const Extended disc = Root(b * b - 4 * a * alt0);
      Extended e = (-b + disc) / (2 * a);
      // Altitudes 3, 0, -1 give 1.5 first, outside the hour, then 0.5.
      if (e > 1 || e < 0) e = (-b - disc) / (2 * a);
      const auto ofH7 = SinCos(h0 + e * (h2 - h0));
      const Extended n7 = -ofMid.Cos * ofH7.Sin;
      const Extended d7 = ofLatitude.Cos * ofMid.Sin - ofLatitude.Sin * ofMid.Cos * ofH7.Cos;
      sum += hour + e + ArcTan(n7 / d7) / kDegree;
    }
    ra0 = ra2;
    dec0 = dec2;
    alt0 = alt2;
  }
  // Zero when nothing crossed.
  return sum;
}

}  // namespace bench

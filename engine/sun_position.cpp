/*
 * Evaluates the sun's series in two steps: DayTermsOfSun sums what depends on t alone, and
 * PosOfSun adds the terms in t1 and turns the sums into two angles. Partial sums are rounded to
 * double at each Store, so the order of the additions is part of the result.
 */
#include "engine/sun_position.h"

#include "engine/constants.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {
namespace {

using platform::ArcTan;
using platform::Divide;
using platform::Extended;
using platform::SinCos;
using platform::SinCosPair;
using platform::SquareRoot;
using platform::Store;
using platform::Trunc;

// arctan(s / sqrt(1 - s^2)), the arc sine written with the one-argument arc tangent.
Extended ArcSineByTangent(double s) {
  const Extended s2 = Extended(s) * s;
  return ArcTan(Divide(s, SquareRoot(1 - s2)));
}

}  // namespace

SunDayTerms DayTermsOfSun(double t, SumSines sines) {
  double l = Store(Extended(0.00273790931L) * t + Extended(0.779072L));
  double g = Store(Extended(0.0027377785L) * t + Extended(0.993126L));
  // The whole turns go before the scaling, so l and g stay within one turn either way and twoL
  // within the 4 pi that StoreWithSine requires.
  l = Store(Extended(l) - Extended(Trunc(l)));
  g = Store(Extended(g) - Extended(Trunc(g)));
  l = Store(Extended(kTurn) * l);
  g = Store(Extended(kTurn) * g);

  const SinCosPair ofL = SinCos(l);
  const SinCosPair ofG = SinCos(g);
  const Extended twoL = 2 * Extended(l);
  const SinCosPair ofTwoL = SinCos(twoL);

  double v = Store(Extended(0.39785L) * ofL.Sin);
  // The sign and the argument in the braces must describe the same sum, as StoreWithSine may take
  // either way to the sine.
  v = StoreWithSine(v, -Extended(0.01L), {ofL, ofG, -1, Extended(l) - g}, sines);
  v = StoreWithSine(v, Extended(0.00333L), {ofL, ofG, 1, Extended(l) + g}, sines);

  double u = Store(1 - Extended(0.03349L) * ofG.Cos);
  u = Store(u - Extended(0.00014L) * ofTwoL.Cos);
  u = Store(Extended(0.00008L) * ofL.Cos + u);

  double w = Store(Extended(-0.0001L) - Extended(0.04129L) * ofTwoL.Sin);
  w = Store(Extended(0.03211L) * ofG.Sin + w);
  w = StoreWithSine(w, Extended(0.00104L), {ofTwoL, ofG, -1, twoL - g}, sines);
  w = StoreWithSine(w, -Extended(0.00035L), {ofTwoL, ofG, 1, twoL + g}, sines);
  return {t, l, ofL.Sin, ofG.Sin, v, u, w};
}

SunPosition PosOfSun(const SunDayTerms& terms, double t1) {
  const double v = Store(terms.V - terms.SinL * (Extended(0.00021L) * t1));
  const double u = terms.U;
  const double w = Store(terms.W - terms.SinG * (Extended(0.00008L) * t1));

  const Extended vSquared = Extended(v) * v;
  double s = Store(Divide(w, SquareRoot(u - vSquared)));
  // The arc sine gives only the distance from L, at most a quarter turn, so L is added back.
  const double rightAscension = Store(ArcSineByTangent(s) + terms.L);
  s = Store(Divide(v, SquareRoot(u)));
  const double declination = Store(ArcSineByTangent(s));
  return {rightAscension, declination};
}

SunPosition PosOfSun(double t, double t1, SumSines sines) { return PosOfSun(DayTermsOfSun(t, sines), t1); }

}  // namespace engine

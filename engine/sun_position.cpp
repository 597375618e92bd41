#include "sun_position.h"

#include "constants.h"
#include "extended_real.h"

namespace engine {
namespace {

// arctan(s / sqrt(1 - s^2)), the arc sine written with the one-argument arc tangent.
long double ArcSineByTangent(double s) {
  const long double s2 = static_cast<long double>(s) * s;
  return ArcTan(Divide(s, SquareRoot(1.0L - s2)));
}

}  // namespace

SunPosition PosOfSun(double t, double t1) {
  double l = Store(0.00273790931L * t + 0.779072L);
  double g = Store(0.0027377785L * t + 0.993126L);
  l = Store(l - static_cast<long double>(Trunc(l)));
  g = Store(g - static_cast<long double>(Trunc(g)));
  l = Store(kTurn * l);
  g = Store(kTurn * g);

  const SinCosPair ofL = SinCos(l);
  const SinCosPair ofG = SinCos(g);
  const long double twoL = 2.0L * l;
  const SinCosPair ofTwoL = SinCos(twoL);

  double v = Store(0.39785L * ofL.sin);
  v = Store(v - 0.01L * Sin(l - static_cast<long double>(g)));
  v = Store(0.00333L * Sin(l + static_cast<long double>(g)) + v);
  v = Store(v - ofL.sin * (0.00021L * t1));

  double u = Store(1.0L - 0.03349L * ofG.cos);
  u = Store(u - 0.00014L * ofTwoL.cos);
  u = Store(0.00008L * ofL.cos + u);

  double w = Store(-0.0001L - 0.04129L * ofTwoL.sin);
  w = Store(0.03211L * ofG.sin + w);
  w = Store(0.00104L * Sin(twoL - g) + w);
  w = Store(w - 0.00035L * Sin(twoL + g));
  w = Store(w - ofG.sin * (0.00008L * t1));

  const long double vSquared = static_cast<long double>(v) * v;
  double s = Store(Divide(w, SquareRoot(u - vSquared)));
  const double rightAscension = Store(ArcSineByTangent(s) + l);
  s = Store(Divide(v, SquareRoot(u)));
  const double declination = Store(ArcSineByTangent(s));
  return {rightAscension, declination};
}

}  // namespace engine

#pragma once

#include "engine/sine_of_sum.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {

struct SunPosition {
  double RightAscension;  // radians, not reduced to one turn
  double Declination;     // radians
};

// The sun's apparent right ascension and declination from the low-precision
// series of T. C. Van Flandern and K. F. Pulkkinen, "Low-precision formulae
// for planetary positions", Astrophysical Journal Supplement Series 41
// (1979) 391-411, the sun's terms, good to about one arc minute:
//   L = 0.779072 + 0.00273790931 t,  G = 0.993126 + 0.0027377785 t  (turns)
//   v = 0.39785 sin L - 0.01000 sin(L - G) + 0.00333 sin(L + G) - 0.00021 T sin L
//   u = 1 - 0.03349 cos G - 0.00014 cos 2L + 0.00008 cos L
//   w = -0.00010 - 0.04129 sin 2L + 0.03211 sin G + 0.00104 sin(2L - G)
//       - 0.00035 sin(2L + G) - 0.00008 T sin G
//   right ascension = L + arcsin(w / sqrt(u - v^2)),  declination = arcsin(v / sqrt u)
// with L the sun's mean longitude, G its mean anomaly, t days from JD 2451545.0
// and T = t / 36525 + 1, Julian centuries from 1900.0.

// The part of the series that depends on the day alone: L, sin L, sin G and
// the sums v, u and w without their terms in T, as the series stores them.
// The same t gives the same bits, so a day's terms serve every run that needs them.
struct SunDayTerms {
  double T = 0;  // the t they are of, days
  double L = 0;  // mean longitude, radians, in (-2 pi, 2 pi)
  platform::Extended SinL = 0;
  platform::Extended SinG = 0;  // G: the mean anomaly
  double V = 0;                 // sqrt(u) sin(declination), without -0.00021 T sin L
  double U = 0;                 // (distance / 1.00021 au)^2
  double W = 0;                 // sqrt(u - v^2) sin(right ascension - L), without -0.00008 T sin G
};

// Given:
//   t      days from JD 2451545.0 (2000 January 1.5), already shifted as the caller
//          needs (by the zone and by whole days)
//   sines  how the series' four sines of sums (L - G, L + G, 2L - G, 2L + G) are taken;
//          both ways give the same terms
// Returned: the day's terms. A finite t gives finite terms, without a fault; for
// t below about -284.55 (L) or -362.75 (G) the fraction of a turn is negative and
// stays so, as the series takes it.
SunDayTerms DayTermsOfSun(double t, SumSines sines = SumSines::FromTheAngles);

// Given:
//   terms  the day's terms (DayTermsOfSun)
//   t1     T, Julian centuries from 1900.0: days from JD 2451545.0 / 36525 + 1,
//          fixed for a run
// Returned: right ascension (radians, L plus the arc sine, not reduced to one turn)
// and declination (radians). The arc sines are the one-argument arc tangent of
// s / sqrt(1 - s^2). Throws platform::FloatFault for dates hundreds of thousands
// of years away, where a square root of a negative number is taken.
SunPosition PosOfSun(const SunDayTerms& terms, double t1);

// The same from t.
SunPosition PosOfSun(double t, double t1, SumSines sines = SumSines::FromTheAngles);

}  // namespace engine

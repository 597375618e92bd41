#pragma once

#include "engine/sine_of_sum.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {

struct SunPosition {
  double RightAscension;  // radians, not reduced to one turn
  double Declination;     // radians
};

// The part of the series that depends on the day alone: the mean longitude,
// the sums v, u and w but for v's and w's terms in t1, as the series stores
// them, and the two sines those terms take, as evaluated. The same t gives
// the same bits, so a day's terms serve every run that needs them.
struct SunDayTerms {
  double T = 0;  // the t they are of
  double L = 0;  // radians
  platform::Extended SinL = 0;
  platform::Extended SinG = 0;
  double V = 0;
  double U = 0;
  double W = 0;
};

// t: days from the epoch, already shifted as the caller needs. A finite t
// gives finite terms, without a fault. The series' four sines of sums
// (l - g, l + g, 2l - g, 2l + g) are taken as `sines` says: the same terms.
SunDayTerms DayTermsOfSun(double t, SumSines sines = SumSines::FromTheAngles);

// The sun's apparent place from a short trigonometric series in the mean
// longitude L and mean anomaly G: the day's terms completed by t1, centuries
// from the epoch plus one, fixed per run. Throws FloatFault for dates hundreds
// of thousands of years away, where a square root of a negative number is taken.
SunPosition PosOfSun(const SunDayTerms& terms, double t1);

// The same from t.
SunPosition PosOfSun(double t, double t1, SumSines sines = SumSines::FromTheAngles);

}  // namespace engine

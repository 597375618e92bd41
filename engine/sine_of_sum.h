#pragma once

#include "platform/extended_arithmetic.h"

namespace engine {

// sin(a + sign b) as the sun's series takes it: the unit's sine of the
// extended sum `argument`, and the unit's sines and cosines of a and b, which
// the series has already taken.
struct SineOfSum {
  platform::SinCosPair OfA;
  platform::SinCosPair OfB;
  int Sign = 1;  // 1 or -1
  platform::Extended Argument;
};

// How the series takes such a sine.
enum class SumSines {
  FromTheAngles,  // by sin a cos b + sign cos a sin b wherever that decides the store (StoreWithSine)
  ByTheUnit,      // always by the unit's sine, as the full evaluation does
};

// Store(x + k * Sin(sine.Argument)), the same double, without the unit's sine
// wherever the sum formula decides it. |a|, |b| < 4 pi.
double StoreWithSine(double x, platform::Extended k, const SineOfSum& sine, SumSines sines);

}  // namespace engine

#pragma once

#include "platform/arithmetic/extended_arithmetic.h"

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
// wherever the sum formula decides it. |a|, |b| < 4 pi. Inline: it stands in
// for an instruction, four times a day.
//
// Why the store is the one the unit's sine gives. Write S for the unit's sine
// of the extended a + sign b, s for the real sin(a + sign b), and F for the sum
// formula of the unit's sines and cosines of a and b in extended precision.
// The unit's sine and cosine of an argument below 64 are within d = 2^-59 of
// the real ones (the x87 instructions: one unit in the last place plus their
// 66-bit pi's reduction error of at most |x| 2^-66; a software model rounds
// correctly), as the sign test's bound also takes.
// - |F - s| < 4.1 d: each product is off by 2d + d^2 from the real one, and
//   the two products and the sum round by at most 3 * 2^-64.
// - |S - s| < 2d: the extended sum of two doubles below 4 pi is off by at most
//   19 * 2^-64 < d from the real one, and the sine is 1-Lipschitz.
// So |F - S| < 6.1 d < 2^-56, and kSineBound takes twice that: the ends F -+
// kSineBound, after their own rounding of at most 2^-64, lie beyond S on
// either side. The store of x + k y is a chain of roundings to nearest of a
// product and a sum, each monotone in y, so where the two ends store the same
// double, every y between them does, S among them; and both ends are finite,
// so the unit's sine would not have faulted either.
inline double StoreWithSine(double x, platform::Extended k, const SineOfSum& sine, SumSines sines) {
  constexpr platform::Extended kSineBound = 0x1p-55L;
  if (sines == SumSines::FromTheAngles) {
    const platform::Extended cross = sine.OfA.Cos * sine.OfB.Sin;
    const platform::Extended formula = sine.OfA.Sin * sine.OfB.Cos + (sine.Sign < 0 ? -cross : cross);
    const double low = platform::Store(x + k * (formula - kSineBound));
    if (low == platform::Store(x + k * (formula + kSineBound))) return low;
  }
  return platform::Store(x + k * platform::Sin(sine.Argument));
}

}  // namespace engine

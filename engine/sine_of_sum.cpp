#include "engine/sine_of_sum.h"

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

namespace engine {
namespace {

using platform::Extended;
using platform::Store;

constexpr Extended kSineBound = 0x1p-55L;

}  // namespace

double StoreWithSine(double x, Extended k, const SineOfSum& sine, SumSines sines) {
  if (sines == SumSines::FromTheAngles) {
    const Extended cross = sine.OfA.Cos * sine.OfB.Sin;
    const Extended formula = sine.OfA.Sin * sine.OfB.Cos + (sine.Sign < 0 ? -cross : cross);
    const double low = Store(x + k * (formula - kSineBound));
    if (low == Store(x + k * (formula + kSineBound))) return low;
  }
  return Store(x + k * platform::Sin(sine.Argument));
}

}  // namespace engine

#pragma once

#include "platform/arithmetic/extended_arithmetic.h"

namespace bench {

// The arithmetic of one almanac day as bare extended-precision expressions,
// with no stored quantities, no fault checks, no state and no text: what a
// run could not go below. Returns a sum of the results, for the optimiser
// to keep them.
platform::Extended ArithmeticFloorDay(int latitude, int longitude, int zone, int dayOfYear2000);

}  // namespace bench

#pragma once

// A fast first approximation of fpatan, for rounding where it is certain.

#include <optional>

#include "platform/arithmetic/soft_float/double_double.h"
#include "platform/arithmetic/soft_float/soft_extended.h"

namespace platform {

// atan2(y, x) of the exact operands with a relative error below 2^-100, for
// finite nonzero operands whose exponents differ by less than 256; nothing
// for the rest, whose ratio may be too small or too large for doubles.
std::optional<DoubleDouble> FastArcTan(SoftExtended y, SoftExtended x);

}  // namespace platform

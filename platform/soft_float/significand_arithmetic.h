#pragma once

// The four operations and the square root of the software extended format
// worked directly on the 64-bit significands with 128-bit integers: the CPU's
// integers are far faster than a call into MPFR, and the rounding is decided
// exactly (a whole product, a sum with a sticky bit below its guard bits, a
// quotient's or square root's remainder). Each gives the result rounded to
// nearest even where both operands are finite and nonzero and the result is
// normal; anything else (a zero, an infinity, NaN, an exact cancellation, a
// result that is subnormal or overflows) gives nothing, for MPFR to do.

#include <optional>

#include "platform/soft_float/soft_extended.h"

namespace platform {

std::optional<SoftExtended> NormalSum(SoftExtended a, SoftExtended b);
std::optional<SoftExtended> NormalProduct(SoftExtended a, SoftExtended b);
std::optional<SoftExtended> NormalQuotient(SoftExtended a, SoftExtended b);
std::optional<SoftExtended> NormalSquareRoot(SoftExtended x);

}  // namespace platform

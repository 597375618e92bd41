#pragma once

// The floating-point model of the platform the programs were made for:
// formulas are evaluated in extended precision (a 64-bit significand,
// rounding to nearest), every named quantity is stored as a double through
// Store, and the operations that an unmasked x87 unit traps on throw
// FloatFault instead. Formulas are written in Extended and these functions
// only. Behind the alias stands the x87 unit itself or, in the portable build
// (SUNRISE_PORTABLE_FLOAT, the only one on a CPU without an x87 unit), the
// software model of its format, which gives the same bits.

#include <cmath>
#include <cstdint>

#include "platform/arithmetic/float_fault.h"

#if SUNRISE_PORTABLE_FLOAT
#include "platform/arithmetic/soft_float/soft_extended.h"
#include "platform/arithmetic/soft_float/soft_transcendental.h"
#else
#include "platform/arithmetic/x87_instructions.h"
#endif

namespace platform {

#if SUNRISE_PORTABLE_FLOAT
using Extended = SoftExtended;
#else
using Extended = long double;

inline Extended Abs(Extended x) { return std::fabs(x); }
inline bool IsNaN(Extended x) { return std::isnan(x); }

// x less y times the quotient truncated toward zero, exactly, with x's sign.
inline Extended FMod(Extended x, Extended y) { return std::fmod(x, y); }

// The C library's extended sine, cosine and tangent. The estimate of Ombrin
// has always used the sine and tangent: they round differently from the
// unit's fsin and fptan for many arguments, so the two programs do not share them.
inline Extended LibrarySin(Extended x) { return std::sin(x); }
inline Extended LibraryCos(Extended x) { return std::cos(x); }
inline Extended LibraryTan(Extended x) { return std::tan(x); }
#endif

// Rounds an evaluated formula to the double it is stored in.
inline double Store(Extended value) {
  const auto stored = static_cast<double>(value);
  if (!std::isfinite(stored)) throw FloatFault(std::isnan(stored) ? kInvalidOperation : kOverflow);
  return stored;
}

inline Extended Divide(Extended dividend, Extended divisor) {
  if (divisor == 0) throw FloatFault(kDivisionByZero);
  return dividend / divisor;
}

inline Extended SquareRoot(Extended x) {
  if (x < 0 || IsNaN(x)) throw FloatFault(kInvalidOperation);
  return X87Sqrt(x);
}

// Conversion toward zero into 64 bits, as the unit's integer store does: it
// takes exactly [-2^63, 2^63); anything else, NaN included, is an invalid operation.
inline std::int64_t Trunc(Extended x) {
  constexpr Extended kLimit = 0x1p63L;
  if (!(x >= -kLimit && x < kLimit)) throw FloatFault(kInvalidOperation);
  return X87Truncate(x);
}

// Two's-complement wrap of an integer result into a 32-bit integer quantity.
inline std::int32_t Wrap32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

inline int SignOf(Extended x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// The x87 unit's own transcendental instructions, as the arithmetic this
// system was made on used them. They reduce arguments below 2^63 only; a
// larger or non-finite argument goes to the library instead (its NaN then
// faults where it is stored).
inline bool InX87Range(Extended x) { return Abs(x) < Extended(0x1p63L); }

inline Extended Sin(Extended x) {
  if (!InX87Range(x)) return LibrarySin(x);
  return X87Sin(x);
}

inline Extended Cos(Extended x) {
  if (!InX87Range(x)) return LibraryCos(x);
  return X87Cos(x);
}

struct SinCosPair {
  Extended Sin;
  Extended Cos;
};

inline SinCosPair SinCos(Extended x) {
  if (!InX87Range(x)) return {LibrarySin(x), LibraryCos(x)};
  const auto pair = X87SinCos(x);
  return {pair.Sin, pair.Cos};
}

// The angle of the point (x, y) from the x axis, in [-pi, pi].
inline Extended ArcTan2(Extended y, Extended x) { return X87ArcTan(y, x); }

// One-argument arc tangent, result in (-pi/2, pi/2).
inline Extended ArcTan(Extended x) { return ArcTan2(x, 1); }

}  // namespace platform

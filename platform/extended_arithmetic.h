#pragma once

// The floating-point model of the platform the programs were made for:
// formulas are evaluated in extended precision (a 64-bit significand,
// rounding to nearest), every named quantity is stored as a double through
// Store, and the operations that an unmasked x87 unit traps on throw
// FloatFault instead. Formulas are written in Extended and these functions
// only, so that another evaluation type can stand behind the alias.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "platform/float_fault.h"

static_assert(LDBL_MANT_DIG == 64, "formulas are evaluated in x87 extended precision");

namespace platform {

using Extended = long double;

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
  if (x < 0 || std::isnan(x)) throw FloatFault(kInvalidOperation);
  Extended root;
  asm("fsqrt" : "=t"(root) : "0"(x));
  return root;
}

// Conversion toward zero into 64 bits, as the unit's integer store does: it
// takes exactly [-2^63, 2^63); anything else, NaN included, is an invalid operation.
inline std::int64_t Trunc(Extended x) {
  constexpr Extended kLimit = 0x1p63L;
  if (!(x >= -kLimit && x < kLimit)) throw FloatFault(kInvalidOperation);
  // Rounded in the unit's own mode (to nearest) and stepped back toward zero
  // where that went past x, so the rounding mode never has to be switched: a
  // value that rounds away from zero is not whole, so below 2^62 in size, and
  // the step is exact; the store of a whole value is exact in any mode.
  Extended whole;
  asm("frndint" : "=t"(whole) : "0"(x));
  if (whole > x && x > 0) whole -= 1;
  if (whole < x && x < 0) whole += 1;
  std::int64_t result;
  asm("fistpll %0" : "=m"(result) : "t"(whole) : "st");
  return result;
}

// Two's-complement wrap of an integer result into a 32-bit integer quantity.
inline std::int32_t Wrap32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

inline int SignOf(Extended x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

inline Extended Abs(Extended x) { return std::fabs(x); }

// The x87 unit's own transcendental instructions, as the arithmetic this
// system was made on used them. They reduce arguments below 2^63 only; a
// larger or non-finite argument goes to the library instead (its NaN then
// faults where it is stored).
inline bool InX87Range(Extended x) { return std::fabs(x) < 0x1p63L; }

inline Extended Sin(Extended x) {
  if (!InX87Range(x)) return std::sin(x);
  Extended result;
  asm("fsin" : "=t"(result) : "0"(x));
  return result;
}

inline Extended Cos(Extended x) {
  if (!InX87Range(x)) return std::cos(x);
  Extended result;
  asm("fcos" : "=t"(result) : "0"(x));
  return result;
}

struct SinCosPair {
  Extended Sin;
  Extended Cos;
};

inline SinCosPair SinCos(Extended x) {
  if (!InX87Range(x)) return {std::sin(x), std::cos(x)};
  Extended s;
  Extended c;
  asm("fsincos" : "=t"(c), "=u"(s) : "0"(x));
  return {s, c};
}

// The angle of the point (x, y) from the x axis, in [-pi, pi].
inline Extended ArcTan2(Extended y, Extended x) {
  Extended result;
  asm("fpatan" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
  return result;
}

// One-argument arc tangent, result in (-pi/2, pi/2).
inline Extended ArcTan(Extended x) { return ArcTan2(x, 1.0L); }

// The C library's extended sine and tangent, which the estimate of Ombrin has
// always used: they round differently from the unit's fsin and fptan for many
// arguments, so the two programs do not share them.
inline Extended LibrarySin(Extended x) { return std::sin(x); }
inline Extended LibraryTan(Extended x) { return std::tan(x); }

}  // namespace platform

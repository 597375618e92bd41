#pragma once

// Extended-precision evaluation with the faults of an unmasked x87 unit:
// formulas are evaluated in long double, every named quantity is stored as a
// double through Store, and the operations that can fault check for it.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "float_fault.h"

static_assert(LDBL_MANT_DIG == 64, "formulas are evaluated in x87 extended precision");

namespace engine {

// Rounds an evaluated formula to the double it is stored in.
inline double Store(long double value) {
  const auto stored = static_cast<double>(value);
  if (!std::isfinite(stored)) throw FloatFault(std::isnan(stored) ? kInvalidOperation : kOverflow);
  return stored;
}

inline long double Divide(long double dividend, long double divisor) {
  if (divisor == 0) throw FloatFault(kDivisionByZero);
  return dividend / divisor;
}

inline long double SquareRoot(long double x) {
  if (x < 0 || std::isnan(x)) throw FloatFault(kInvalidOperation);
  long double root;
  asm("fsqrt" : "=t"(root) : "0"(x));
  return root;
}

// Conversion toward zero into 64 bits; out of range is an invalid operation.
inline std::int64_t Trunc(long double x) {
  constexpr long double kLimit = 0x1p63L;
  if (!(x > -kLimit - 1 && x < kLimit)) throw FloatFault(kInvalidOperation);
  return static_cast<std::int64_t>(x);
}

// Two's-complement wrap of an integer result into a 32-bit integer quantity.
inline std::int32_t Wrap32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

inline int SignOf(long double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// The x87 unit's own transcendental instructions, as the arithmetic this
// system was made on used them. They reduce arguments below 2^63 only; a
// larger or non-finite argument goes to the library instead (its NaN then
// faults where it is stored).
inline bool InX87Range(long double x) { return std::fabs(x) < 0x1p63L; }

inline long double Sin(long double x) {
  if (!InX87Range(x)) return std::sin(x);
  long double result;
  asm("fsin" : "=t"(result) : "0"(x));
  return result;
}

inline long double Cos(long double x) {
  if (!InX87Range(x)) return std::cos(x);
  long double result;
  asm("fcos" : "=t"(result) : "0"(x));
  return result;
}

struct SinCosPair {
  long double sin;
  long double cos;
};

inline SinCosPair SinCos(long double x) {
  if (!InX87Range(x)) return {std::sin(x), std::cos(x)};
  long double s;
  long double c;
  asm("fsincos" : "=t"(c), "=u"(s) : "0"(x));
  return {s, c};
}

// One-argument arc tangent, result in (-pi/2, pi/2).
inline long double ArcTan(long double x) {
  long double result;
  asm("fpatan" : "=t"(result) : "0"(1.0L), "u"(x) : "st(1)");
  return result;
}

}  // namespace engine

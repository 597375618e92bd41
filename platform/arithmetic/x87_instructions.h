#pragma once

// The x87 unit's own instructions on its extended format (long double on x86),
// as the arithmetic this system was made on used them: the layer's x87 path,
// and the yardstick of the software model wherever there is an x87 unit.

#include <cfloat>
#include <cstdint>

static_assert(LDBL_MANT_DIG == 64, "the x87 instructions work on the x87 extended format");

namespace platform {

struct X87SinCosPair {
  long double Sin;
  long double Cos;
};

// fsin, fcos and fsincos reduce arguments below 2^63 only.
inline long double X87Sin(long double x) {
  long double result;
  asm("fsin" : "=t"(result) : "0"(x));
  return result;
}

inline long double X87Cos(long double x) {
  long double result;
  asm("fcos" : "=t"(result) : "0"(x));
  return result;
}

inline X87SinCosPair X87SinCos(long double x) {
  long double s;
  long double c;
  asm("fsincos" : "=t"(c), "=u"(s) : "0"(x));
  return {s, c};
}

// fpatan: the angle of the point (x, y) from the x axis, in [-pi, pi].
inline long double X87ArcTan(long double y, long double x) {
  long double result;
  asm("fpatan" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
  return result;
}

// Toward zero into 64 bits, for x in [-2^63, 2^63). Rounded in the unit's own
// mode (to nearest) and stepped back toward zero where that went past x, so
// the rounding mode never has to be switched: a value that rounds away from
// zero is not whole, so below 2^62 in size, and the step is exact; the store
// of a whole value is exact in any mode.
inline std::int64_t X87Truncate(long double x) {
  long double whole;
  asm("frndint" : "=t"(whole) : "0"(x));
  if (whole > x && x > 0) whole -= 1;
  if (whole < x && x < 0) whole += 1;
  std::int64_t result;
  asm("fistpll %0" : "=m"(result) : "t"(whole) : "st");
  return result;
}

inline long double X87Sqrt(long double x) {
  long double root;
  asm("fsqrt" : "=t"(root) : "0"(x));
  return root;
}

}  // namespace platform

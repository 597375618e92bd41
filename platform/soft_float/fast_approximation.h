#pragma once

// What the fast first approximations of the transcendental instructions
// share: MPFR numbers for their tables, operands split exactly into
// double-doubles, and the rounding to 64 digits wherever an approximation's
// error bound makes it certain; anything else is left to MPFR.

#include <gmp.h>
#include <mpfr.h>

#include <bit>
#include <cstdint>
#include <optional>

#include "platform/soft_float/double_double.h"
#include "platform/soft_float/soft_extended.h"

namespace platform {

// A number of MPFR's own, for the reference computations and the tables.
class WideNumber {
 public:
  explicit WideNumber(mpfr_prec_t precision) { mpfr_init2(number_, precision); }
  ~WideNumber() { mpfr_clear(number_); }
  WideNumber(const WideNumber&) = delete;
  WideNumber& operator=(const WideNumber&) = delete;
  mpfr_ptr get() { return number_; }
  mpfr_srcptr get() const { return number_; }

 private:
  mpfr_t number_;
};

// The value rounded to the nearest double-double: an error of at most 2^-106 of Hi.
DoubleDouble ToDoubleDouble(mpfr_srcptr value);

// 2^exponent for an exponent of the normal doubles.
inline double PowerOfTwo(int exponent) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
}

// A finite nonzero x exactly as the sum of two doubles (53 and 11 digits, so
// |Lo| is below a unit in the last place of Hi); the caller keeps x's exponent
// well inside the double's.
inline DoubleDouble Split(SoftExtended x) {
  const double scale = x.IsNegative() ? -PowerOfTwo(x.Exponent() - 63) : PowerOfTwo(x.Exponent() - 63);
  const std::uint64_t low = x.Significand() & 0x7FF;
  return {static_cast<double>(x.Significand() - low) * scale, static_cast<double>(low) * scale};
}

// The approximation rounded to 64 digits, where a relative error below 2^-89
// makes that certain.
std::optional<SoftExtended> RoundedIfCertain(DoubleDouble approximation);

}  // namespace platform

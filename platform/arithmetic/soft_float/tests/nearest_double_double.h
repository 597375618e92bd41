#pragma once

// The check of the written-out tables of the fast approximations: each
// constant is the nearest double-double to its value computed by MPFR.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "platform/arithmetic/soft_float/double_double.h"
#include "platform/arithmetic/soft_float/mpfr_number.h"

namespace platform {

// The value rounded to the nearest double-double: an error of at most 2^-106 of Hi.
inline DoubleDouble ToDoubleDouble(mpfr_srcptr value) {
  const double hi = mpfr_get_d(value, MPFR_RNDN);
  WideNumber rest(mpfr_get_prec(value));
  mpfr_sub_d(rest.get(), value, hi, MPFR_RNDN);
  return {hi, mpfr_get_d(rest.get(), MPFR_RNDN)};
}

// Bit for bit, so that a zero's sign counts too.
inline void ExpectNearest(DoubleDouble constant, mpfr_srcptr value) {
  const DoubleDouble nearest = ToDoubleDouble(value);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(constant.Hi), std::bit_cast<std::uint64_t>(nearest.Hi));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(constant.Lo), std::bit_cast<std::uint64_t>(nearest.Lo));
}

}  // namespace platform

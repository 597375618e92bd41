#pragma once

// What the fast first approximations of the transcendental instructions
// share: operands split exactly into double-doubles, and the rounding to 64
// digits wherever an approximation's error bound makes it certain; anything
// else is left to MPFR.

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/arithmetic/soft_float/double_double.h"
#include "platform/arithmetic/soft_float/soft_extended.h"

namespace platform {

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

// 2^-89 of a value, in units of its 64th digit: the error RoundedIfCertain allows.
inline constexpr double kCertainErrorInLastPlace = 0x1p-25;

// The approximation rounded to 64 digits, where a relative error below 2^-89
// makes that certain. hi holds the first 53 digits; lo, at most half a unit of
// hi's last digit, is 1024 units of the 64th digit at most: the rounding adds
// the nearest whole number of those units to hi's digits, unless lo lies too
// near the middle between two, or hi is a power of two that lo makes smaller.
inline std::optional<SoftExtended> RoundedIfCertain(DoubleDouble approximation) {
  const bool negative = approximation.Hi < 0;
  const double hi = std::fabs(approximation.Hi);
  const double lo = negative ? -approximation.Lo : approximation.Lo;
  const auto hiBits = std::bit_cast<std::uint64_t>(hi);
  const auto exponent = static_cast<int>(hiBits >> 52) - 1023;  // of hi's leading digit
  const std::uint64_t fraction = hiBits & ((std::uint64_t{1} << 52) - 1);
  if (exponent < -1000 || exponent > 1000 || (fraction == 0 && lo < 0)) return std::nullopt;
  const double units = lo * PowerOfTwo(63 - exponent);  // exact: a power of two
  const double whole = std::nearbyint(units);
  if (std::fabs(std::fabs(units - whole) - 0.5) <= kCertainErrorInLastPlace) return std::nullopt;
  const std::uint64_t significand =
      ((fraction | (std::uint64_t{1} << 52)) << 11) + static_cast<std::int64_t>(whole);
  return SoftExtended::Make(SoftExtended::Kind::Finite, negative, significand, exponent);
}

}  // namespace platform

#include "platform/soft_float/fast_approximation.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

constexpr double kErrorInLastPlace = 0x1p-25;  // 2^-89 of the value, in units of its 64th digit

}  // namespace

DoubleDouble ToDoubleDouble(mpfr_srcptr value) {
  const double hi = mpfr_get_d(value, MPFR_RNDN);
  WideNumber rest(mpfr_get_prec(value));
  mpfr_sub_d(rest.get(), value, hi, MPFR_RNDN);
  return {hi, mpfr_get_d(rest.get(), MPFR_RNDN)};
}

// hi holds the first 53 digits; lo, at most half a unit of hi's last digit, is
// 1024 units of the 64th digit at most: the rounding adds the nearest whole
// number of those units to hi's digits, unless lo lies too near the middle
// between two, or hi is a power of two that lo makes smaller.
std::optional<SoftExtended> RoundedIfCertain(DoubleDouble approximation) {
  const bool negative = approximation.Hi < 0;
  const double hi = std::fabs(approximation.Hi);
  const double lo = negative ? -approximation.Lo : approximation.Lo;
  const auto hiBits = std::bit_cast<std::uint64_t>(hi);
  const auto exponent = static_cast<int>(hiBits >> 52) - 1023;  // of hi's leading digit
  const std::uint64_t fraction = hiBits & ((std::uint64_t{1} << 52) - 1);
  if (exponent < -1000 || exponent > 1000 || (fraction == 0 && lo < 0)) return std::nullopt;
  const double units = lo * PowerOfTwo(63 - exponent);  // exact: a power of two
  const double whole = std::nearbyint(units);
  if (std::fabs(std::fabs(units - whole) - 0.5) <= kErrorInLastPlace) return std::nullopt;
  const std::uint64_t significand =
      ((fraction | (std::uint64_t{1} << 52)) << 11) + static_cast<std::int64_t>(whole);
  return SoftExtended::Make(SoftExtended::Kind::Finite, negative, significand, exponent);
}

}  // namespace platform

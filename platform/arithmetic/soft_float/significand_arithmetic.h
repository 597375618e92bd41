#pragma once

// The four operations and the square root of the software extended format
// worked directly on the 64-bit significands with 128-bit integers: the CPU's
// integers are far faster than a call into MPFR, and the rounding is decided
// exactly (a whole product, a sum with a sticky bit below its guard bits, a
// quotient's or square root's remainder). Each sets `result` to the result
// rounded to nearest even where both operands are finite and nonzero and the
// result is normal; anything else (a zero, an infinity, NaN, an exact
// cancellation, a result that is subnormal or overflows) it leaves to MPFR and
// answers false. All of it is inline and answers by a flag and a reference, not
// a std::optional, so that the operators' usual case makes no call and keeps the
// result in registers.

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/arithmetic/soft_float/soft_extended.h"

namespace platform {

#if defined(__SIZEOF_INT128__)
class SignificandArithmetic {
 public:
  static bool Sum(SoftExtended a, SoftExtended b, SoftExtended& result) {
    if (!BothFinite(a, b)) return false;
    if (a.Exponent() < b.Exponent() || (a.Exponent() == b.Exponent() && a.Significand() < b.Significand())) {
      std::swap(a, b);
    }
    // The larger significand at bits 126 to 63, the smaller shifted below it.
    // Up to 63 places nothing is lost; beyond, a cancellation takes at most one
    // bit, so the 62 bits left below the last place, the lowest of them sticky
    // for what was shifted out, round exactly.
    const Wide larger = static_cast<Wide>(a.Significand()) << 63;
    const Wide smallerInPlace = static_cast<Wide>(b.Significand()) << 63;
    const std::int32_t distance = a.Exponent() - b.Exponent();
    Wide smaller = 1;  // all of it below the sticky bit
    if (distance < 127) {
      smaller = smallerInPlace >> distance;
      if (smaller << distance != smallerInPlace) smaller |= 1;
    }
    const Wide total = a.IsNegative() == b.IsNegative() ? larger + smaller : larger - smaller;
    if (total == 0) return false;  // MPFR gives the signed zero
    const int length = BitLength(total);
    const std::int32_t exponent = a.Exponent() + (length - 127);
    if (length <= 64) {  // only an exact cancellation of close operands comes this low
      return Normal(a.IsNegative(), static_cast<std::uint64_t>(total) << (64 - length), exponent, false,
                    result);
    }
    const int dropped = length - 64;
    const auto whole = static_cast<std::uint64_t>(total >> dropped);
    const Wide rest = total & ((Wide{1} << dropped) - 1);
    return Normal(a.IsNegative(), whole, exponent, RoundsUp(whole, rest, Wide{1} << (dropped - 1)), result);
  }

  static bool Product(SoftExtended a, SoftExtended b, SoftExtended& result) {
    if (!BothFinite(a, b)) return false;
    const Wide product = static_cast<Wide>(a.Significand()) * b.Significand();  // in [2^126, 2^128)
    const bool carried = (product >> 127) != 0;
    const Wide aligned = carried ? product : product << 1;
    const auto whole = static_cast<std::uint64_t>(aligned >> 64);
    return Normal(a.IsNegative() != b.IsNegative(), whole, a.Exponent() + b.Exponent() + (carried ? 1 : 0),
                  RoundsUp(whole, static_cast<std::uint64_t>(aligned), kLeadingBit), result);
  }

  static bool Quotient(SoftExtended a, SoftExtended b, SoftExtended& result) {
    if (!BothFinite(a, b)) return false;
    // The dividend a place further up where its significand is the smaller, so
    // that the quotient has 64 digits; twice the remainder against the divisor
    // is the rest against half a last place.
    const bool below = a.Significand() < b.Significand();
    const Wide dividend = static_cast<Wide>(a.Significand()) << (below ? 64 : 63);
    const auto quotient = static_cast<std::uint64_t>(dividend / b.Significand());
    const auto remainder = static_cast<std::uint64_t>(dividend % b.Significand());
    return Normal(a.IsNegative() != b.IsNegative(), quotient, a.Exponent() - b.Exponent() - (below ? 1 : 0),
                  RoundsUp(quotient, Wide{remainder} * 2, b.Significand()), result);
  }

  static bool SquareRoot(SoftExtended x, SoftExtended& result) {
    if (x.ValueKind() != Kind::Finite || x.IsNegative()) return false;
    // x is radicand * 2^(2 * (exponent >> 1) - 126), the radicand in [2^126, 2^128)
    // so that its root has 64 digits. The exact root is past root + 1/2 when the
    // remainder exceeds the root, and never at it.
    const bool odd = (x.Exponent() & 1) != 0;
    const Wide radicand = static_cast<Wide>(x.Significand()) << (odd ? 64 : 63);
    const std::uint64_t root = WholeSquareRoot(radicand);
    const Wide remainder = radicand - static_cast<Wide>(root) * root;
    return Normal(false, root, x.Exponent() >> 1, remainder > root, result);
  }

 private:
  using Kind = SoftExtended::Kind;
  using Wide = unsigned __int128;

  static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

  static bool BothFinite(SoftExtended a, SoftExtended b) {
    return a.ValueKind() == Kind::Finite && b.ValueKind() == Kind::Finite;
  }

  // To nearest even: up past half a last place, and at half only from an odd last digit.
  static bool RoundsUp(std::uint64_t whole, Wide rest, Wide half) {
    return rest > half || (rest == half && (whole & 1) != 0);
  }

  // whole * 2^(exponent - 63), whole's leading bit set, a last place more where `up`;
  // nothing outside the normal range.
  static bool Normal(bool negative, std::uint64_t whole, std::int32_t exponent, bool up,
                     SoftExtended& result) {
    if (up && ++whole == 0) {  // carried to the next power of two
      whole = kLeadingBit;
      ++exponent;
    }
    if (exponent < SoftExtended::kMinExponent || exponent > SoftExtended::kMaxExponent) return false;
    result = SoftExtended::Make(Kind::Finite, negative, whole, exponent);
    return true;
  }

  // The number of bits up to the leading one; x is not zero.
  static int BitLength(Wide x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
  }

  // floor(sqrt(n)) for n in [2^126, 2^128). A double's root of the leading 64
  // bits is within about 2^12 of it; one integer Newton step never ends below it
  // and, from there, lands at most one above it.
  static std::uint64_t WholeSquareRoot(Wide n) {
    const double estimate = std::sqrt(static_cast<double>(static_cast<std::uint64_t>(n >> 64))) * 0x1p32;
    const std::uint64_t first = estimate < 0x1p64 ? static_cast<std::uint64_t>(estimate) : kAllOnes;
    const Wide newton = (first + n / first) / 2;
    std::uint64_t root = newton > kAllOnes ? kAllOnes : static_cast<std::uint64_t>(newton);
    while (static_cast<Wide>(root) * root > n) --root;
    return root;
  }
};
#else
// Without 128-bit integers (32-bit CPUs) MPFR does all of it.
class SignificandArithmetic {
 public:
  static bool Sum(SoftExtended, SoftExtended, SoftExtended&) { return false; }
  static bool Product(SoftExtended, SoftExtended, SoftExtended&) { return false; }
  static bool Quotient(SoftExtended, SoftExtended, SoftExtended&) { return false; }
  static bool SquareRoot(SoftExtended, SoftExtended&) { return false; }
};
#endif

}  // namespace platform

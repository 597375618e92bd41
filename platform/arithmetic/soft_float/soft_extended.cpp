/*
 * Converts the software x87 format to and from its 80-bit layout and MPFR numbers, turns it into
 * doubles and 64-bit integers, and computes on it. The four arithmetic operators and the square
 * root first try the integer path of SignificandArithmetic and, where that answers false, pass the
 * same operands to MPFR; FMod goes there directly. On the MPFR path operands become MpfrNumbers,
 * RoundedToModel runs the operation, and value() brings the result back. Finite values are taken
 * to have their leading digit at bit 63, subnormals included.
 */
#include "platform/arithmetic/soft_float/soft_extended.h"

#include <bit>
#include <limits>

#include "platform/arithmetic/soft_float/mpfr_number.h"
#include "platform/arithmetic/soft_float/significand_arithmetic.h"

namespace platform {
namespace {

constexpr int kX87Bias = 16383;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// The significand shifted right by `dropped` bits (1 to 64), rounded to nearest even.
std::uint64_t ShiftRoundedToNearestEven(std::uint64_t significand, int dropped) {
  if (dropped >= 65) return 0;
  // A 64-bit shift by 64 is undefined in C++, so when all digits are dropped the whole significand
  // is the rest, set against a half of 2^63.
  const std::uint64_t kept = dropped == 64 ? 0 : significand >> dropped;
  const std::uint64_t rest = dropped == 64 ? significand : significand & ((std::uint64_t{1} << dropped) - 1);
  const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
  const bool up = rest > half || (rest == half && (kept & 1) != 0);
  return kept + (up ? 1 : 0);
}

// An MPFR operation of two operands, rounded to nearest and then to the model.
SoftExtended ByMpfr(int (*operation)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t), SoftExtended a,
                    SoftExtended b) {
  // Both operands hold their 64 digits exactly, so the operation is the first step that rounds.
  // They stay const because RoundedToModel may run the operation twice.
  const MpfrNumber x(a);
  const MpfrNumber y(b);
  return RoundedToModel([&](mpfr_ptr result) { return operation(result, x.get(), y.get(), MPFR_RNDN); });
}

}  // namespace

// MPFR works in limbs_ instead of allocating, so there is nothing to clear; number_ points into
// this object, which is why it can't be copied.
MpfrNumber::MpfrNumber() { mpfr_custom_init_set(&number_, MPFR_ZERO_KIND, 0, SoftExtended::kDigits, limbs_); }

MpfrNumber::MpfrNumber(SoftExtended x) {
  using Kind = SoftExtended::Kind;
  int kind = MPFR_ZERO_KIND;
  switch (x.ValueKind()) {
    case Kind::Zero:
      break;
    case Kind::Finite:
      kind = MPFR_REGULAR_KIND;
      for (int limb = 0; limb < kLimbs; ++limb) {
        // Lowest limb first: one pass with 64-bit limbs, two with 32-bit ones.
        limbs_[limb] = static_cast<mp_limb_t>(x.Significand() >> (limb * GMP_NUMB_BITS));
      }
      break;
    case Kind::Infinite:
      kind = MPFR_INF_KIND;
      break;
    case Kind::NaN:
      kind = MPFR_NAN_KIND;
      break;
  }
  // MPFR reads the number's sign from the sign of the kind, which keeps -0 and minus infinity
  // apart from their positive forms.
  const int signedKind = x.IsNegative() && kind != MPFR_NAN_KIND ? -kind : kind;
  // MPFR puts the leading digit just below the point, hence one more in the exponent: 1.0, with
  // exponent 0 here, is 0.1 in binary times 2^1.
  mpfr_custom_init_set(&number_, signedKind, x.Exponent() + 1, SoftExtended::kDigits, limbs_);
}

SoftExtended MpfrNumber::value() const {
  using Kind = SoftExtended::Kind;
  const bool negative = mpfr_signbit(&number_) != 0;
  // The special kinds must be answered first, since mpfr_get_exp and the limbs mean something for
  // regular numbers only.
  if (mpfr_nan_p(&number_)) return SoftExtended::NaN();
  if (mpfr_inf_p(&number_)) return SoftExtended::Infinity(negative);
  if (mpfr_zero_p(&number_)) return SoftExtended::Make(Kind::Zero, negative, 0, 0);
  std::uint64_t significand = 0;
  for (int limb = 0; limb < kLimbs; ++limb) {
    significand |= static_cast<std::uint64_t>(limbs_[limb]) << (limb * GMP_NUMB_BITS);
  }
  return SoftExtended::Make(Kind::Finite, negative, significand,
                            static_cast<std::int32_t>(mpfr_get_exp(&number_) - 1));
}

SoftExtended SoftExtended::FromX87Bits(X87Bits bits) {
  const bool negative = (bits.SignAndExponent & 0x8000) != 0;
  const int biased = bits.SignAndExponent & 0x7FFF;
  // The shift discards the explicit leading bit, so only the 63 fraction bits tell NaN from
  // infinity.
  if (biased == 0x7FFF) return (bits.Significand << 1) != 0 ? NaN() : Infinity(negative);
  // An exponent field of 0 has the same scale as a field of 1, not one power lower.
  return FromMagnitude(negative, bits.Significand, biased == 0 ? kMinExponent : biased - kX87Bias);
}

X87Bits SoftExtended::Bits() const {
  const std::uint16_t sign = negative_ ? 0x8000 : 0;
  switch (kind_) {
    case Kind::Zero:
      return {sign, 0};
    case Kind::Infinite:
      return {static_cast<std::uint16_t>(sign | 0x7FFF), kLeadingBit};
    case Kind::NaN:  // the x87's default NaN, the "real indefinite"
      return {0xFFFF, 0xC000000000000000};
    case Kind::Finite:
      break;
  }
  // A subnormal goes back to a zero exponent field by moving its digits down: 2^-16445 has only
  // bit 63 set and, shifted by 63, becomes 1. This loses nothing as long as the value was already
  // rounded to the digits a subnormal has.
  if (exponent_ < kMinExponent) return {sign, significand_ >> (kMinExponent - exponent_)};
  return {static_cast<std::uint16_t>(sign | (exponent_ + kX87Bias)), significand_};
}

SoftExtended::operator double() const {
  constexpr int kDoubleDigits = std::numeric_limits<double>::digits;
  constexpr int kDoubleMinExponent = std::numeric_limits<double>::min_exponent - 1;
  constexpr int kDoubleMaxExponent = std::numeric_limits<double>::max_exponent - 1;
  constexpr std::uint64_t kInfinityBits = std::uint64_t{0x7FF} << 52;
  const std::uint64_t sign = negative_ ? std::uint64_t{1} << 63 : 0;
  switch (kind_) {
    case Kind::Zero:
      return std::bit_cast<double>(sign);
    case Kind::Infinite:
      return std::bit_cast<double>(sign | kInfinityBits);
    case Kind::NaN:
      return std::numeric_limits<double>::quiet_NaN();
    case Kind::Finite:
      break;
  }
  if (exponent_ > kDoubleMaxExponent) return std::bit_cast<double>(sign | kInfinityBits);
  // Digits the double keeps: 53, fewer for a subnormal double.
  const int kept =
      exponent_ >= kDoubleMinExponent ? kDoubleDigits : kDoubleDigits - (kDoubleMinExponent - exponent_);
  // Here the value is below 2^-1075, under half the smallest subnormal double, so it rounds to a
  // signed zero. With kept at 0 it may still round up to 2^-1074.
  if (kept < 0) return std::bit_cast<double>(sign);
  const std::uint64_t rounded = ShiftRoundedToNearestEven(significand_, kDigits - kept);
  // The double's bits: a subnormal keeps a zero exponent field, and a carry
  // out of the significand moves into the exponent field by itself.
  const std::uint64_t biased = kept == kDoubleDigits ? static_cast<std::uint64_t>(exponent_ + 1022) : 0;
  // The bias is 1022, not 1023, because the leading digit in rounded, at bit 52, adds the missing
  // one: 1.0 gives (1022 << 52) + 2^52, a field of 1023. At the largest exponent a carry gives the
  // field 2047 with no fraction, which is infinity.
  return std::bit_cast<double>(sign | ((biased << 52) + rounded));
}

// Truncates toward zero and never throws: NaN, infinities and values out of range give the
// indefinite value, so a caller that wants a fault must check the range first, as Trunc does.
SoftExtended::operator std::int64_t() const {
  constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
  if (kind_ == Kind::Zero) return 0;
  if (kind_ != Kind::Finite) return kIndefinite;
  if (exponent_ < 0) return 0;
  if (exponent_ >= 63) return kIndefinite;  // -2^63 itself is the indefinite value too
  // The exponent is 0 to 62 here, so the magnitude stays below 2^63 and can be negated. For -2.5
  // the exponent is 1, the shift by 62 leaves 2, and the result is -2.
  const std::uint64_t magnitude = significand_ >> (63 - exponent_);
  return negative_ ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

SoftExtended operator+(SoftExtended a, SoftExtended b) {
  SoftExtended sum;
  // The sum is read only when the integer path answers true; an exact cancellation such as 1 - 1
  // answers false and takes its signed zero from MPFR.
  return SignificandArithmetic::Sum(a, b, sum) ? sum : SumByMpfr(a, b);
}

SoftExtended operator-(SoftExtended a, SoftExtended b) {
  SoftExtended difference;
  return SignificandArithmetic::Sum(a, -b, difference) ? difference : DifferenceByMpfr(a, b);
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
  SoftExtended product;
  return SignificandArithmetic::Product(a, b, product) ? product : ProductByMpfr(a, b);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  SoftExtended quotient;
  // A zero divisor reaches MPFR, which gives an infinity, or NaN for 0 / 0; the fault for it is
  // thrown by Divide, not here.
  return SignificandArithmetic::Quotient(a, b, quotient) ? quotient : QuotientByMpfr(a, b);
}

SoftExtended X87Sqrt(SoftExtended x) {
  SoftExtended root;
  // Negative operands fall through to MPFR, which returns NaN for them but keeps -0 as -0.
  return SignificandArithmetic::SquareRoot(x, root) ? root : X87SqrtByMpfr(x);
}

SoftExtended SumByMpfr(SoftExtended a, SoftExtended b) { return ByMpfr(mpfr_add, a, b); }
SoftExtended DifferenceByMpfr(SoftExtended a, SoftExtended b) { return ByMpfr(mpfr_sub, a, b); }
SoftExtended ProductByMpfr(SoftExtended a, SoftExtended b) { return ByMpfr(mpfr_mul, a, b); }
SoftExtended QuotientByMpfr(SoftExtended a, SoftExtended b) { return ByMpfr(mpfr_div, a, b); }

SoftExtended X87SqrtByMpfr(SoftExtended x) {
  const MpfrNumber y(x);
  return RoundedToModel([&](mpfr_ptr result) { return mpfr_sqrt(result, y.get(), MPFR_RNDN); });
}

// The remainder of two such numbers fits the format, so rounding doesn't change it: -7 by 3 gives
// -1. A zero y or an infinite x gives NaN.
SoftExtended FMod(SoftExtended x, SoftExtended y) { return ByMpfr(mpfr_fmod, x, y); }

}  // namespace platform

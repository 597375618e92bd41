#pragma once

// The x87 extended format modelled in software, for CPUs whose long double is
// something else: a 64-bit significand, rounding to nearest even after every
// operation, the exponent range of the x87 registers with their subnormals,
// infinities, signed zeros and not-a-number. Arithmetic and the square root
// are exact to that model (integer arithmetic on the significands where the
// result is normal, MPFR at 64 bits elsewhere); the functions of
// soft_transcendental.h model the x87 instructions and the C library.

#include <bit>
#include <cfloat>
#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace platform {

// The 80 bits of an x87 register: sign and biased exponent, and the
// significand with its explicit leading bit.
struct X87Bits {
  std::uint16_t SignAndExponent = 0;
  std::uint64_t Significand = 0;

  bool operator==(const X87Bits&) const = default;
};

class SoftExtended {
 public:
  enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };

  static constexpr int kMinExponent = -16382;  // of the smallest normal value
  static constexpr int kMaxExponent = 16383;   // of the largest finite value
  static constexpr int kDigits = 64;

  constexpr SoftExtended() = default;  // +0
  constexpr SoftExtended(double value) { *this = FromDouble(value); }
  // A long double with more digits (arm64, ppc64el) is rounded to nearest even.
  constexpr SoftExtended(long double value) { *this = FromLongDouble(value); }
  template <std::integral Integer>
  constexpr SoftExtended(Integer value) {
    if constexpr (std::is_signed_v<Integer>) {
      const bool negative = value < 0;
      const auto magnitude =
          negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
      *this = FromMagnitude(negative, magnitude, 63);
    } else {
      *this = FromMagnitude(false, static_cast<std::uint64_t>(value), 63);
    }
  }

  // Any NaN; the model keeps no payload, since nothing can see one but its being NaN.
  static constexpr SoftExtended NaN() { return Make(Kind::NaN, false, 0, 0); }
  static constexpr SoftExtended Infinity(bool negative) { return Make(Kind::Infinite, negative, 0, 0); }
  // significand * 2^(exponent - 63), the significand's top bit set; the caller keeps it in range.
  static constexpr SoftExtended Make(Kind kind, bool negative, std::uint64_t significand,
                                     std::int32_t exponent) {
    SoftExtended x;
    x.kind_ = kind;
    x.negative_ = negative;
    x.significand_ = significand;
    x.exponent_ = exponent;
    return x;
  }
  static SoftExtended FromX87Bits(X87Bits bits);

  constexpr Kind ValueKind() const { return kind_; }
  constexpr bool IsNegative() const { return negative_; }
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr std::int32_t Exponent() const { return exponent_; }
  X87Bits Bits() const;

  // Rounded to nearest even, to a subnormal double or an infinity where it must.
  explicit operator double() const;
  // Toward zero; out of range or NaN gives the x87's integer indefinite, -2^63.
  explicit operator std::int64_t() const;

  friend SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  friend constexpr SoftExtended operator-(SoftExtended a) {
    a.negative_ = !a.negative_;
    return a;
  }
  friend constexpr SoftExtended operator+(SoftExtended a) { return a; }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    return (a <=> b) == std::partial_ordering::equivalent;
  }
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return std::partial_ordering::unordered;
    const int signA = a.kind_ == Kind::Zero ? 0 : (a.negative_ ? -1 : 1);
    const int signB = b.kind_ == Kind::Zero ? 0 : (b.negative_ ? -1 : 1);
    if (signA != signB || signA == 0) return signA <=> signB;
    const auto magnitude = CompareMagnitudes(a, b);
    return signA > 0 ? magnitude : 0 <=> magnitude;
  }

 private:
  static constexpr std::partial_ordering CompareMagnitudes(SoftExtended a, SoftExtended b) {
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
      return (a.kind_ == Kind::Infinite) <=> (b.kind_ == Kind::Infinite);
    }
    if (a.exponent_ != b.exponent_) return a.exponent_ <=> b.exponent_;
    return a.significand_ <=> b.significand_;
  }

  // magnitude * 2^(exponent - 63), exact: any 64-bit magnitude fits.
  static constexpr SoftExtended FromMagnitude(bool negative, std::uint64_t magnitude, std::int32_t exponent) {
    if (magnitude == 0) return Make(Kind::Zero, negative, 0, 0);
    const int shift = std::countl_zero(magnitude);
    return Make(Kind::Finite, negative, magnitude << shift, exponent - shift);
  }

  static constexpr SoftExtended FromDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) return fraction != 0 ? NaN() : Infinity(negative);
    if (biased == 0) return FromMagnitude(negative, fraction << 11, -1022);  // zero or subnormal
    return Make(Kind::Finite, negative, (fraction | (std::uint64_t{1} << 52)) << 11, biased - 1023);
  }

  static constexpr long double PowerOfTwo(int exponent) {
    long double power = 1;
    for (; exponent >= 64; exponent -= 64) power *= 0x1p64L;
    for (; exponent <= -64; exponent += 64) power *= 0x1p-64L;
    for (; exponent > 0; --exponent) power *= 2;
    for (; exponent < 0; ++exponent) power /= 2;
    return power;
  }

  // whole * 2^(exponent - 63) plus a fraction of its last place, rounded to nearest even;
  // whole is below 2^64 and exponent is where the model's last place lies.
  static constexpr SoftExtended RoundLastPlace(bool negative, std::uint64_t whole, std::int32_t exponent,
                                               std::partial_ordering restToHalf) {
    if (restToHalf == std::partial_ordering::greater ||
        (restToHalf == std::partial_ordering::equivalent && (whole & 1) != 0)) {
      if (++whole == 0) {  // carried past 64 bits
        whole = std::uint64_t{1} << 63;
        ++exponent;
      }
    }
    if (whole == 0) return Make(Kind::Zero, negative, 0, 0);
    const SoftExtended rounded = FromMagnitude(negative, whole, exponent);
    return rounded.exponent_ > kMaxExponent ? Infinity(negative) : rounded;
  }

  // A finite nonzero magnitude of a wider or differently built long double, by exact scaling.
  static constexpr SoftExtended FromLongDoubleByScaling(bool negative, long double magnitude) {
    constexpr int kLargestStep = std::bit_floor(static_cast<unsigned>(LDBL_MAX_EXP - 1));
    int exponent = 0;
    for (int step = kLargestStep; step >= 1; step /= 2) {
      if (magnitude >= PowerOfTwo(step)) {
        magnitude *= PowerOfTwo(-step);
        exponent += step;
      }
      if (magnitude < PowerOfTwo(1 - step)) {
        magnitude *= PowerOfTwo(step);
        exponent -= step;
      }
    }
    if (magnitude < 1) {
      magnitude *= 2;
      exponent -= 1;
    }
    // Below the normal range fewer digits remain, as in an x87 subnormal.
    const int lost = exponent < kMinExponent ? kMinExponent - exponent : 0;
    if (lost > 64) return Make(Kind::Zero, negative, 0, 0);
    const long double scaled = magnitude * PowerOfTwo(63 - lost);
    const auto whole = static_cast<std::uint64_t>(scaled);
    const long double rest = scaled - static_cast<long double>(whole);
    return RoundLastPlace(negative, whole, exponent + lost, rest <=> 0.5L);
  }

#if defined(__SIZEOF_INT128__)
  // IEEE binary128 (arm64's long double): 113 digits rounded to the model's.
  static constexpr SoftExtended FromBinary128(unsigned __int128 bits) {
    const bool negative = (bits >> 127) != 0;
    const auto biased = static_cast<std::int32_t>((bits >> 112) & 0x7FFF);
    const unsigned __int128 fraction = bits & ((static_cast<unsigned __int128>(1) << 112) - 1);
    if (biased == 0x7FFF) return fraction != 0 ? NaN() : Infinity(negative);
    const unsigned __int128 significand =
        biased == 0 ? fraction : fraction | (static_cast<unsigned __int128>(1) << 112);
    if (significand == 0) return Make(Kind::Zero, negative, 0, 0);
    // value = significand * 2^(leading - 112) with the leading bit's exponent below.
    const std::int32_t leading = (biased == 0 ? 1 : biased) - 16383;
    const int top =
        127 - (significand >> 64 != 0 ? std::countl_zero(static_cast<std::uint64_t>(significand >> 64))
                                      : 64 + std::countl_zero(static_cast<std::uint64_t>(significand)));
    const std::int32_t exponent = leading - (112 - top);
    const int kept = exponent < kMinExponent ? 64 - (kMinExponent - exponent) : 64;
    if (kept < 0) return Make(Kind::Zero, negative, 0, 0);
    const int dropped = top + 1 - kept;  // at least 113 - 64 for a normal result
    const auto whole = static_cast<std::uint64_t>(significand >> dropped);
    const unsigned __int128 rest = significand & ((static_cast<unsigned __int128>(1) << dropped) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (dropped - 1);
    return RoundLastPlace(negative, whole, exponent + (64 - kept), rest <=> half);
  }
#endif

  static constexpr SoftExtended FromLongDouble(long double value) {
    if constexpr (LDBL_MANT_DIG == DBL_MANT_DIG) {
      return FromDouble(static_cast<double>(value));
    } else {
#if defined(__SIZEOF_INT128__)
      if constexpr (LDBL_MANT_DIG == 113) return FromBinary128(std::bit_cast<unsigned __int128>(value));
#endif
      if (value != value) return NaN();
      const bool negative = __builtin_copysignl(1.0L, value) < 0;
      const long double magnitude = negative ? -value : value;
      if (magnitude == 0) return Make(Kind::Zero, negative, 0, 0);
      if (magnitude > LDBL_MAX) return Infinity(negative);
      if constexpr (LDBL_MANT_DIG == 64) {
        if (!std::is_constant_evaluated()) return FromX87LongDouble(negative, magnitude);
      }
      return FromLongDoubleByScaling(negative, magnitude);
    }
  }

  // The x87 format itself: its bits are the model's.
  static SoftExtended FromX87LongDouble(bool negative, long double magnitude) {
    std::uint64_t significand;
    std::uint16_t biased;
    std::memcpy(&significand, &magnitude, sizeof significand);
    std::memcpy(&biased, reinterpret_cast<const char*>(&magnitude) + sizeof significand, sizeof biased);
    return FromMagnitude(negative, significand, biased == 0 ? kMinExponent : biased - 16383);
  }

  std::uint64_t significand_ = 0;
  std::int32_t exponent_ = 0;
  Kind kind_ = Kind::Zero;
  bool negative_ = false;
};

constexpr bool IsNaN(SoftExtended x) { return x.ValueKind() == SoftExtended::Kind::NaN; }
constexpr bool IsFinite(SoftExtended x) {
  return x.ValueKind() == SoftExtended::Kind::Zero || x.ValueKind() == SoftExtended::Kind::Finite;
}
constexpr SoftExtended Abs(SoftExtended x) { return x.IsNegative() ? -x : x; }

// Toward zero into 64 bits, as the unit's integer store of a whole value.
inline std::int64_t X87Truncate(SoftExtended x) { return static_cast<std::int64_t>(x); }

// The correctly rounded square root; NaN below zero, -0 for -0.
SoftExtended X87Sqrt(SoftExtended x);

// The four operations and the square root by MPFR alone, without the integer
// arithmetic on the significands (significand_arithmetic.h) that the operators
// try first: slower, and the measure of that arithmetic.
SoftExtended SumByMpfr(SoftExtended a, SoftExtended b);
SoftExtended DifferenceByMpfr(SoftExtended a, SoftExtended b);
SoftExtended ProductByMpfr(SoftExtended a, SoftExtended b);
SoftExtended QuotientByMpfr(SoftExtended a, SoftExtended b);
SoftExtended X87SqrtByMpfr(SoftExtended x);

// x less y times the quotient truncated toward zero, which is exact, with x's
// sign: the C library's fmod.
SoftExtended FMod(SoftExtended x, SoftExtended y);

}  // namespace platform

// The limits of the x87 format, so that code written for long double reads the same.
template <>
class std::numeric_limits<platform::SoftExtended> {
  using Number = platform::SoftExtended;
  static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr float_round_style round_style = round_to_nearest;
  static constexpr int radix = 2;
  static constexpr int digits = Number::kDigits;
  static constexpr int min_exponent = Number::kMinExponent + 1;
  static constexpr int max_exponent = Number::kMaxExponent + 1;

  static constexpr Number min() {
    return Number::Make(Number::Kind::Finite, false, kLeadingBit, Number::kMinExponent);
  }
  static constexpr Number max() {
    return Number::Make(Number::Kind::Finite, false, ~std::uint64_t{0}, Number::kMaxExponent);
  }
  static constexpr Number lowest() { return -max(); }
  static constexpr Number epsilon() {
    return Number::Make(Number::Kind::Finite, false, kLeadingBit, 1 - digits);
  }
  static constexpr Number denorm_min() {
    return Number::Make(Number::Kind::Finite, false, kLeadingBit, Number::kMinExponent - (digits - 1));
  }
  static constexpr Number infinity() { return Number::Infinity(false); }
  static constexpr Number quiet_NaN() { return Number::NaN(); }
};

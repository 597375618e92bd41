#include "platform/arithmetic/soft_float/soft_transcendental.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/arithmetic/soft_float/fast_approximation.h"
#include "platform/arithmetic/soft_float/fast_arc_tangent.h"
#include "platform/arithmetic/soft_float/mpfr_number.h"
#include "platform/arithmetic/soft_float/sin_cos_table.h"

namespace platform {
namespace {

// The x87 unit's pi: 66 digits, the first 64 of pi followed by binary 11.
constexpr std::uint64_t kX87PiLeading64 = 0xC90FDAA22168C234;
// Precision of the exact reductions: a 64-digit argument less a multiple of a
// 66-digit half pi with a quotient below 2^63 needs fewer than 200 digits.
constexpr mpfr_prec_t kExactPrecision = 256;

// Half of the x87 pi, exactly.
void SetX87HalfPi(mpfr_ptr halfPi) {
  mpfr_set_prec(halfPi, 66);
  mpfr_set_uj_2exp(halfPi, kX87PiLeading64, 2, MPFR_RNDN);
  mpfr_add_ui(halfPi, halfPi, 3, MPFR_RNDN);
  mpfr_div_2ui(halfPi, halfPi, 65, MPFR_RNDN);
}

// The fast sine and cosine: a reduction of the argument by the x87 half pi in
// double-double, then sin and cos of the nearest table point c = j / 256 and
// a short Taylor series for the rest d, |d| <= 2^-9:
// sin(c + d) = sin c + (sin c (cos d - 1) + cos c sin d). The series' leading
// terms are double-doubles, the small last ones plain doubles. Relative error
// below 2^-100; the rounding claims 2^-89 and leaves any doubt to the exact
// computation. The table and the series are in sin_cos_table.h.

// Arguments below 2^18 keep the quotient k small enough for k times a 33-digit
// part of the half pi to be exact; far above 2^-500 no step underflows.
constexpr int kFastExponentLimit = 18;
constexpr int kFastExponentFloor = -500;
constexpr double kQuarterPiBelow = 0.785398;  // a little under pi / 4

// The x87 half pi, (leading * 4 + 3) * 2^-65, as two parts of 33 digits.
constexpr double kHalfPiHigh = static_cast<double>(kX87PiLeading64 >> 31) * 0x1p-32;
constexpr double kHalfPiLow = static_cast<double>(((kX87PiLeading64 & 0x7FFFFFFF) << 2) | 3) * 0x1p-65;
constexpr double kTwoOverPi = 1 / (kHalfPiHigh + kHalfPiLow);

struct FastSinCosResult {
  DoubleDouble Sin;
  DoubleDouble Cos;
};

std::optional<FastSinCosResult> FastSinCos(SoftExtended x) {
  if (x.ValueKind() != SoftExtended::Kind::Finite || x.Exponent() >= kFastExponentLimit ||
      x.Exponent() <= kFastExponentFloor) {
    return std::nullopt;
  }
  const DoubleDouble argument = Split(x);

  const double k = std::nearbyint(argument.Hi * kTwoOverPi);
  DoubleDouble reduced = TwoSum(argument.Hi, -k * kHalfPiHigh) + TwoSum(argument.Lo, -k * kHalfPiLow);
  // Near the middle between two quadrants the x87's choice of k decides.
  if (!(std::fabs(reduced.Hi) < kQuarterPiBelow)) return std::nullopt;
  const bool negative = reduced.Hi < 0;
  if (negative) reduced = -reduced;

  // Not by adding a half, which rounds r = 2^-9 - 2^-62 up to j = 1: then r is
  // below half of j / 256, and the rest r - j / 256 is inexact.
  const int j = static_cast<int>(std::nearbyint(reduced.Hi * kSinCosTableSteps));
  const DoubleDouble d = TwoSum(reduced.Hi - j * (1.0 / kSinCosTableSteps), reduced.Lo);
  const DoubleDouble z = d * d;
  const DoubleDouble sinD = d + d * (z * Polynomial(kSinSeries, z));
  const DoubleDouble cosDMinusOne = z * Polynomial(kCosSeries, z);
  const DoubleDouble& sinC = kSinOfTablePoints[j];
  const DoubleDouble& cosC = kCosOfTablePoints[j];
  DoubleDouble sinR = sinC + (sinC * cosDMinusOne + cosC * sinD);
  const DoubleDouble cosR = cosC + (cosC * cosDMinusOne - sinC * sinD);
  if (negative) sinR = -sinR;

  switch (static_cast<std::int64_t>(k) & 3) {
    case 0:
      return FastSinCosResult{sinR, cosR};
    case 1:
      return FastSinCosResult{cosR, -sinR};
    case 2:
      return FastSinCosResult{-sinR, -cosR};
    default:
      return FastSinCosResult{-cosR, sinR};
  }
}

// The exact reference: the argument less the nearest multiple k of the x87
// half pi, exactly, and k's last two bits, which pick the function and sign.
struct X87Reduction {
  WideNumber rest{kExactPrecision};
  long quadrant = 0;
};

void ReduceExactly(SoftExtended x, X87Reduction& reduction) {
  const MpfrNumber argument(x);
  WideNumber halfPi(66);
  SetX87HalfPi(halfPi.get());
  long quotient = 0;
  mpfr_remquo(reduction.rest.get(), &quotient, argument.get(), halfPi.get(), MPFR_RNDN);
  reduction.quadrant = quotient & 3;
}

enum class Function { Sin, Cos };

// sin or cos of the x87-reduced argument, correctly rounded.
SoftExtended ExactX87(Function function, SoftExtended x) {
  X87Reduction reduction;
  ReduceExactly(x, reduction);
  // cos(r + q pi / 2) = sin(r + (q + 1) pi / 2)
  const long quadrant = (reduction.quadrant + (function == Function::Cos ? 1 : 0)) & 3;
  return RoundedToModel([&](mpfr_ptr result) {
    const int ternary = quadrant % 2 == 0 ? mpfr_sin(result, reduction.rest.get(), MPFR_RNDN)
                                          : mpfr_cos(result, reduction.rest.get(), MPFR_RNDN);
    if (quadrant < 2) return ternary;
    mpfr_neg(result, result, MPFR_RNDN);
    return -ternary;
  });
}

// What the unit does with an argument it does not reduce: NaN from an
// infinity or NaN, the argument itself from 2^63 on.
std::optional<SoftExtended> Unreduced(SoftExtended x) {
  if (!IsFinite(x)) return SoftExtended::NaN();
  if (x.ValueKind() == SoftExtended::Kind::Finite && x.Exponent() >= 63) return x;
  return std::nullopt;
}

SoftExtended X87Function(Function function, SoftExtended x) {
  if (const auto unreduced = Unreduced(x)) return *unreduced;
  if (const auto fast = FastSinCos(x)) {
    if (const auto rounded = RoundedIfCertain(function == Function::Sin ? fast->Sin : fast->Cos))
      return *rounded;
  }
  return ExactX87(function, x);
}

}  // namespace

SoftExtended X87Sin(SoftExtended x) { return X87Function(Function::Sin, x); }

SoftExtended X87Cos(SoftExtended x) { return X87Function(Function::Cos, x); }

SoftSinCos X87SinCos(SoftExtended x) {
  if (const auto unreduced = Unreduced(x)) return {*unreduced, *unreduced};
  if (const auto fast = FastSinCos(x)) {
    const auto sin = RoundedIfCertain(fast->Sin);
    const auto cos = RoundedIfCertain(fast->Cos);
    return {sin ? *sin : ExactX87(Function::Sin, x), cos ? *cos : ExactX87(Function::Cos, x)};
  }
  return X87SinCosByMpfr(x);
}

SoftSinCos X87SinCosByMpfr(SoftExtended x) {
  if (const auto unreduced = Unreduced(x)) return {*unreduced, *unreduced};
  return {ExactX87(Function::Sin, x), ExactX87(Function::Cos, x)};
}

SoftExtended X87ArcTan(SoftExtended y, SoftExtended x) {
  if (const auto fast = FastArcTan(y, x)) {
    if (const auto rounded = RoundedIfCertain(*fast)) return *rounded;
  }
  return X87ArcTanByMpfr(y, x);
}

SoftExtended X87ArcTanByMpfr(SoftExtended y, SoftExtended x) {
  const MpfrNumber numerator(y);
  const MpfrNumber denominator(x);
  return RoundedToModel(
      [&](mpfr_ptr result) { return mpfr_atan2(result, numerator.get(), denominator.get(), MPFR_RNDN); });
}

SoftExtended LibrarySin(SoftExtended x) {
  const MpfrNumber argument(x);
  return RoundedToModel([&](mpfr_ptr result) { return mpfr_sin(result, argument.get(), MPFR_RNDN); });
}

SoftExtended LibraryCos(SoftExtended x) {
  const MpfrNumber argument(x);
  return RoundedToModel([&](mpfr_ptr result) { return mpfr_cos(result, argument.get(), MPFR_RNDN); });
}

SoftExtended LibraryTan(SoftExtended x) {
  const MpfrNumber argument(x);
  return RoundedToModel([&](mpfr_ptr result) { return mpfr_tan(result, argument.get(), MPFR_RNDN); });
}

}  // namespace platform

#include "platform/soft_float/soft_transcendental.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/soft_float/fast_approximation.h"
#include "platform/soft_float/fast_arc_tangent.h"
#include "platform/soft_float/mpfr_number.h"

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
// computation.
constexpr int kTableSteps = 256;   // table points per radian
constexpr int kTablePoints = 202;  // c from 0 to just past pi / 4
// Arguments below 2^18 keep the quotient k small enough for k times a 33-digit
// part of the half pi to be exact; far above 2^-500 no step underflows.
constexpr int kFastExponentLimit = 18;
constexpr int kFastExponentFloor = -500;
constexpr double kQuarterPiBelow = 0.785398;  // a little under pi / 4

struct FastTables {
  std::array<DoubleDouble, kTablePoints> Sin;
  std::array<DoubleDouble, kTablePoints> Cos;
  // 1/n! with the sign of the series, for n = 2, 4, 6, 8 and 3, 5, 7, 9.
  std::array<DoubleDouble, 4> CosSeries;
  std::array<DoubleDouble, 4> SinSeries;
  double HalfPiHigh;  // the x87 half pi as two parts of 33 digits
  double HalfPiLow;
  double TwoOverPi;
};

FastTables MakeFastTables() {
  FastTables tables{};
  WideNumber point(200);
  WideNumber sine(200);
  WideNumber cosine(200);
  for (int j = 0; j < kTablePoints; ++j) {
    mpfr_set_si_2exp(point.get(), j, -8, MPFR_RNDN);
    mpfr_sin_cos(sine.get(), cosine.get(), point.get(), MPFR_RNDN);
    tables.Sin[j] = ToDoubleDouble(sine.get());
    tables.Cos[j] = ToDoubleDouble(cosine.get());
  }
  WideNumber factorial(200);
  WideNumber term(200);
  mpfr_set_ui(factorial.get(), 1, MPFR_RNDN);
  for (int n = 2; n < 10; ++n) {
    mpfr_mul_ui(factorial.get(), factorial.get(), n, MPFR_RNDN);
    mpfr_ui_div(term.get(), 1, factorial.get(), MPFR_RNDN);
    if ((n / 2) % 2 == 1) mpfr_neg(term.get(), term.get(), MPFR_RNDN);
    (n % 2 == 0 ? tables.CosSeries : tables.SinSeries)[(n - 2) / 2] = ToDoubleDouble(term.get());
  }
  const std::uint64_t leading = kX87PiLeading64;  // half pi = (leading * 4 + 3) * 2^-65
  tables.HalfPiHigh = static_cast<double>(leading >> 31) * PowerOfTwo(-32);
  tables.HalfPiLow = static_cast<double>(((leading & 0x7FFFFFFF) << 2) | 3) * PowerOfTwo(-65);
  tables.TwoOverPi = 1 / (tables.HalfPiHigh + tables.HalfPiLow);
  return tables;
}

const FastTables& Tables() {
  static const FastTables tables = MakeFastTables();
  return tables;
}

struct FastSinCosResult {
  DoubleDouble Sin;
  DoubleDouble Cos;
};

std::optional<FastSinCosResult> FastSinCos(SoftExtended x) {
  if (x.ValueKind() != SoftExtended::Kind::Finite || x.Exponent() >= kFastExponentLimit ||
      x.Exponent() <= kFastExponentFloor) {
    return std::nullopt;
  }
  const FastTables& tables = Tables();
  const DoubleDouble argument = Split(x);

  const double k = std::nearbyint(argument.Hi * tables.TwoOverPi);
  DoubleDouble reduced =
      TwoSum(argument.Hi, -k * tables.HalfPiHigh) + TwoSum(argument.Lo, -k * tables.HalfPiLow);
  // Near the middle between two quadrants the x87's choice of k decides.
  if (!(std::fabs(reduced.Hi) < kQuarterPiBelow)) return std::nullopt;
  const bool negative = reduced.Hi < 0;
  if (negative) reduced = -reduced;

  // Not by adding a half, which rounds r = 2^-9 - 2^-62 up to j = 1: then r is
  // below half of j / 256, and the rest r - j / 256 is inexact.
  const int j = static_cast<int>(std::nearbyint(reduced.Hi * kTableSteps));
  const DoubleDouble d = TwoSum(reduced.Hi - j * (1.0 / kTableSteps), reduced.Lo);
  const DoubleDouble z = d * d;
  const DoubleDouble sinD = d + d * (z * Polynomial(tables.SinSeries, z));
  const DoubleDouble cosDMinusOne = z * Polynomial(tables.CosSeries, z);
  const DoubleDouble& sinC = tables.Sin[j];
  const DoubleDouble& cosC = tables.Cos[j];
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

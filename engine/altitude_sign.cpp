#include "engine/altitude_sign.h"

#include <array>
#include <cmath>

#include "engine/constants.h"

// Why a decided sign is the stored one. Write R for the altitude function in
// real arithmetic at a mark's stored point (PointAt), E for its exact
// evaluation in extended precision before it is stored, A for the cheap one
// below; u = 2^-53, the most a double operation rounds by, relatively (where
// doubles are evaluated wider and stored later, a little more: the margin at
// the end takes it).
//
// The points. Here mark k's hour angle is h0 + k s, with h0 = SiderealAngle -
// RAStart and the step s = hour step - DeltaRA / 24, and its declination
// d0 + k t, with d0 = DecStart and t = DeltaDec / 24: the stored points in real
// arithmetic, but for the stored fraction of the day in place of k / 24 (off
// by u) and the hour step in 64 digits. Within the limits below no value on
// the way passes 24 (the declinations 3): the stored hour angle takes ten
// roundings, 61u in all, h0 and s here 16u and 0.62u, so that h0 + 24 s, with
// the fraction's u, is off by 32u; the declinations take 4u and 2u. The
// points lie less than 100u apart in hour angle and 10u in declination.
//
// A. The cosine and sine of h0 and d0 (CosSinOf): the argument less the
// nearest multiple of pi/2, off by 25u from the real remainder (|x| <= 16, so
// at most 11 quarters of the double pi/2, 7u from the real ones), and its
// Taylor polynomials to x^14 and x^15 on |x| <= 0.786, which stop 10u short at
// most, evaluated by Horner's rule with at most 21u of rounding (terms below
// cosh(0.786) = 1.33 in sum): each within 56u of the real value, 80u in the
// plane. Of the steps s and t (below 0.31, so not reduced): within 21u each,
// 30u in the plane. From mark to mark the point (cos, sin) of the hour angle
// and of the declination turns by the step's (Rotated): the real turn moves an
// error of the point unchanged, the step's error and the rounding of the four
// products and two sums add at most 35u to it; over 24 marks from 80u at the
// first, less than 920u = 1.1e-13 in each cosine and sine. A itself: 920u for
// each of its three terms and 15u for the products and sums of values below
// 3: |A - R(here)| < 2800u. R changes by at most |sinLat| + |cosLat| <= 2 per
// radian of declination and by |cosLat| <= 1 per radian of hour angle, so
// |R(here) - R| < 120u, and |A - R| < 3000u = 3.4e-13.
//
// E: the extended products and sums round by at most 8 * 2^-64, and the
// extended sine and cosine of an argument below 64 are within 2^-59 of the
// real ones (the x87 instructions: one unit in the last place plus their
// 66-bit pi's reduction error of at most |x| 2^-66; a software model rounds
// correctly): |E - R| < 6e-18.
//
// So where |A| > 2^-25 = 3.0e-8, far beyond 3.4e-13, R and E have the sign of
// A and |E| > 2.9e-8, and E stored to the nearest double keeps that sign and
// is not zero. In that range the exact evaluation cannot fault either: its
// arguments are within the instructions' own range and its value is finite,
// so deciding without it hides no fault.

namespace engine {
namespace {

constexpr double kDecidedBeyond = 0x1p-25;

// The day's course the bound covers. The first three hold on every date: the
// sidereal angle is less than a turn, the right ascension within a quarter
// turn of [0, 1 turn), the declination less than a quarter turn. The changes
// over the day are 0.017 and less than 0.007 on real dates.
constexpr double kMostSiderealAngle = 8;  // radians
constexpr double kMostRAStart = 8;
constexpr double kMostDecStart = 2;
constexpr double kMostDeltaRA = 1;
constexpr double kMostDeltaDec = 1;

constexpr double kHourStepInDouble = static_cast<double>(kHourStep);
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoOverPi = 0.6366197723675814;

// The cosine and sine of an angle: a point on the unit circle.
struct CosSin {
  double Cos;
  double Sin;
};

// Exact as a double up to 18!.
constexpr double Factorial(int n) { return n <= 1 ? 1 : n * Factorial(n - 1); }

// (-1)^k / (2k + first)!, each rounded once: the Taylor coefficients in x^2
// of cos x (first 0) to x^14 and of sin(x) / x (first 1) to x^15.
constexpr std::array<double, 8> TaylorTerms(int first) {
  std::array<double, 8> terms{};
  for (int k = 0; k < 8; ++k) terms[k] = (k % 2 == 0 ? 1 : -1) / Factorial(2 * k + first);
  return terms;
}
constexpr std::array<double, 8> kCosineTerms = TaylorTerms(0);
constexpr std::array<double, 8> kSineTerms = TaylorTerms(1);

// By Horner's rule, unrolled: the day's eight polynomials then run side by side.
double Polynomial(const std::array<double, 8>& terms, double z) {
  double sum = terms.back();
#pragma GCC unroll 8
  for (int i = static_cast<int>(terms.size()) - 2; i >= 0; --i) sum = sum * z + terms[i];
  return sum;
}

// |x| <= 0.786.
CosSin CosSinNearZero(double x) {
  const double z = x * x;
  return {Polynomial(kCosineTerms, z), x * Polynomial(kSineTerms, z)};
}

// |x| <= 16: the remainder after whole quarter turns, then turned on by them.
// The quarters by conversion toward zero of the value moved half a unit away
// from zero, which is the nearest integer or, next to a half, one beside it:
// either keeps the remainder within 0.786.
inline CosSin CosSinOf(double x) {
  const int quarters = static_cast<int>(x * kTwoOverPi + std::copysign(0.5, x));
  const CosSin near = CosSinNearZero(x - quarters * kHalfPi);
  switch (quarters & 3) {
    case 0:
      return near;
    case 1:
      return {-near.Sin, near.Cos};
    case 2:
      return {-near.Cos, -near.Sin};
    default:
      return {near.Sin, -near.Cos};
  }
}

// The point turned on by the step's angle.
CosSin Rotated(CosSin point, CosSin step) {
  return {point.Cos * step.Cos - point.Sin * step.Sin, point.Sin * step.Cos + point.Cos * step.Sin};
}

bool Covered(const HourScan& scan) {
  return std::fabs(scan.SinLat) <= 1 && std::fabs(scan.CosLat) <= 1 && std::fabs(scan.HorizonCos) <= 1 &&
         std::fabs(scan.SiderealAngle) <= kMostSiderealAngle && std::fabs(scan.RAStart) <= kMostRAStart &&
         std::fabs(scan.DecStart) <= kMostDecStart && std::fabs(scan.DeltaRA) <= kMostDeltaRA &&
         std::fabs(scan.DeltaDec) <= kMostDeltaDec;
}

}  // namespace

std::array<int, kMarksOfTheScan> ClearAltitudeSigns(const HourScan& scan) {
  std::array<int, kMarksOfTheScan> signs{};
  if (!Covered(scan)) return signs;
  const CosSin hourStep = CosSinOf(kHourStepInDouble - scan.DeltaRA / 24);
  const CosSin declinationStep = CosSinOf(scan.DeltaDec / 24);
  CosSin hourAngle = CosSinOf(scan.SiderealAngle - scan.RAStart);
  CosSin declination = CosSinOf(scan.DecStart);
  for (int mark = 0; mark < kMarksOfTheScan; ++mark) {
    const double altitude =
        scan.SinLat * declination.Sin + scan.CosLat * declination.Cos * hourAngle.Cos - scan.HorizonCos;
    signs[mark] = (altitude > kDecidedBeyond) - (altitude < -kDecidedBeyond);
    hourAngle = Rotated(hourAngle, hourStep);
    declination = Rotated(declination, declinationStep);
  }
  return signs;
}

}  // namespace engine

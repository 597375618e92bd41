#include "engine/altitude_sign.h"

#include <cmath>

// Why a decided sign is the stored one. Write R for the altitude function of the
// stored inputs in real arithmetic, E for its exact evaluation in extended
// precision before it is stored, A for the cheap one below; u = 2^-53.
//
// A, for |dec| <= 0.5 and |hourAngle| <= 64:
// - sin(dec) and cos(dec) by their Taylor polynomials to dec^9 and dec^8: off
//   by at most (Lagrange) 0.5^11/11! = 1.3e-11 and 0.5^10/10! = 2.7e-10, their
//   evaluation in double by less than 1e-15.
// - cos(x) for |x| <= pi + 1e-13 by its Taylor polynomial to x^18: off by at
//   most pi^20/20! = 3.7e-9; its evaluation by less than 2e-14 (the terms sum
//   to at most cosh(pi) = 11.6, with eight roundings of u on the way).
// - cos(hourAngle) = cos r, r = hourAngle - k 2pi with k the nearest integer
//   to hourAngle / 2pi: |k| <= 10 and |r| <= pi + 2e-14, and the double 2pi,
//   the product and the difference put r at most 7e-15 from the real one;
//   cos is 1-Lipschitz: 3.7e-9 in all.
// - The products and sums of values below 3 round by at most 8u = 9e-16 in all.
// With |sinLat|, |cosLat|, |horizonCos| <= 1: |A - R| < 1.3e-11 + 2.7e-10 + 3.7e-9 + 1e-13 < 4e-9.
//
// E: the extended products and sums round by at most 8 * 2^-64, and the
// extended sine and cosine of an argument below 64 are within 2^-59 of the
// real ones (the x87 instructions: one unit in the last place plus their
// 66-bit pi's reduction error of at most |x| 2^-66; a software model rounds
// correctly): |E - R| < 6e-18.
//
// So where |A| > 2^-25 = 3.0e-8, R and E have the sign of A and |E| > 2.5e-8,
// and E stored to the nearest double keeps that sign and is not zero. In that
// range the exact evaluation cannot fault either: its arguments are within the
// instructions' own range and its value is finite, so deciding without it
// hides no fault.

namespace engine {
namespace {

// Beyond these the exact evaluation decides: the sun's declination passes 0.5
// only in years tens of thousands away, and a scan's hour angles stay within 21.
constexpr double kMostDeclination = 0.5;  // radians
constexpr double kMostHourAngle = 64;     // radians
constexpr double kDecidedBeyond = 0x1p-25;

constexpr double kTwoPi = 6.283185307179586;
constexpr double kInverseTwoPi = 0.15915494309189535;

// |x| <= 0.5.
double SineNearZero(double x) {
  const double z = x * x;
  return x * (1 + z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040 + z * (1.0 / 362880)))));
}

// |x| <= 0.5.
double CosineNearZero(double x) {
  const double z = x * x;
  return 1 + z * (-1.0 / 2 + z * (1.0 / 24 + z * (-1.0 / 720 + z * (1.0 / 40320))));
}

// |x| <= pi; the terms in pairs, so that the pairs are formed side by side.
double CosineWithinHalfATurn(double x) {
  const double z = x * x;
  const double z2 = z * z;
  const double z4 = z2 * z2;
  const double z8 = z4 * z4;
  const double terms01 = 1 - z * (1.0 / 2);
  const double terms23 = 1.0 / 24 - z * (1.0 / 720);
  const double terms45 = 1.0 / 40320 - z * (1.0 / 3628800);
  const double terms67 = 1.0 / 479001600 - z * (1.0 / 87178291200);
  const double terms89 = 1.0 / 20922789888000 - z * (1.0 / 6402373705728000);
  return (terms01 + z2 * terms23) + z4 * (terms45 + z2 * terms67) + z8 * terms89;
}

// |x| <= 64.
double Cosine(double x) {
  const double turns = static_cast<int>(x * kInverseTwoPi + std::copysign(0.5, x));
  return CosineWithinHalfATurn(x - turns * kTwoPi);
}

}  // namespace

int ClearAltitudeSign(double sinLat, double cosLat, double horizonCos, double dec, double hourAngle) {
  const bool covered = std::fabs(dec) <= kMostDeclination && std::fabs(hourAngle) <= kMostHourAngle &&
                       std::fabs(sinLat) <= 1 && std::fabs(cosLat) <= 1 && std::fabs(horizonCos) <= 1;
  if (!covered) return 0;
  const double altitude =
      sinLat * SineNearZero(dec) + cosLat * CosineNearZero(dec) * Cosine(hourAngle) - horizonCos;
  if (altitude > kDecidedBeyond) return 1;
  if (altitude < -kDecidedBeyond) return -1;
  return 0;
}

}  // namespace engine

#include "engine/altitude_sign.h"

#include <cmath>

// Why a decided sign is the stored one. Write R for the altitude function of the
// stored inputs in real arithmetic, E for its exact evaluation in extended
// precision before it is stored, A for the cheap one below; u = 2^-53.
//
// A, for |dec| <= 0.5 and |hourAngle| <= 64:
// - sin(dec) by its Taylor polynomial to dec^9: the series alternates with
//   falling terms, so it is off by at most 0.5^11/11! = 1.3e-11, and its
//   evaluation in double by less than 1e-15.
// - cos(x) for |x| <= pi/2 by its Taylor polynomial to x^12: off by at most
//   (pi/2)^14/14! = 6.4e-9, its evaluation by less than 1e-14 (the terms sum
//   to at most cosh(pi/2) = 2.6, a dozen roundings of u each). cos(dec) the same.
// - cos(hourAngle): r = hourAngle - k 2pi with k the nearest integer to
//   hourAngle / 2pi, so |k| <= 10 and |r| <= pi + 2e-14; the double 2pi,
//   the product and the difference put r at most 7e-15 from the real one. Then
//   cos r = -cos(pi - |r|) beyond pi/2, pi - |r| formed exactly (Sterbenz) but
//   for the double pi's 1.3e-16. cos is 1-Lipschitz: 6.4e-9 in all.
// - The products and sums of values below 3 round by at most 8u = 9e-16 in all.
// With |sinLat|, |cosLat|, |horizonCos| <= 1: |A - R| < 1.3e-11 + 6.4e-9 + 1e-13 < 6.5e-9.
//
// E: the extended products and sums round by at most 8 * 2^-64, and the
// extended sine and cosine of an argument below 64 are within 2^-59 of the
// real ones (the x87 instructions: one unit in the last place plus their
// 66-bit pi's reduction error of at most |x| 2^-66; a software model rounds
// correctly): |E - R| < 6e-18.
//
// So where |A| > 2^-25 = 3.0e-8, R and E have the sign of A and |E| > 2.3e-8,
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
constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
// Added to and taken from a double below 2^51, leaves it rounded to an integer.
constexpr double kRoundingShift = 0x1.8p52;

// |x| <= 0.5.
double SineNearZero(double x) {
  const double z = x * x;
  return x * (1 + z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040 + z * (1.0 / 362880)))));
}

// |x| <= pi/2.
double CosineNearZero(double x) {
  const double z = x * x;
  return 1 + z * (-1.0 / 2 +
                  z * (1.0 / 24 +
                       z * (-1.0 / 720 + z * (1.0 / 40320 + z * (-1.0 / 3628800 + z * (1.0 / 479001600))))));
}

// |x| <= 64.
double Cosine(double x) {
  const double turns = (x * kInverseTwoPi + kRoundingShift) - kRoundingShift;
  const double r = std::fabs(x - turns * kTwoPi);
  return r > kHalfPi ? -CosineNearZero(kPi - r) : CosineNearZero(r);
}

}  // namespace

std::optional<int> ClearAltitudeSign(double sinLat, double cosLat, double horizonCos, double dec,
                                     double hourAngle) {
  const bool covered = std::fabs(dec) <= kMostDeclination && std::fabs(hourAngle) <= kMostHourAngle &&
                       std::fabs(sinLat) <= 1 && std::fabs(cosLat) <= 1 && std::fabs(horizonCos) <= 1;
  if (!covered) return {};
  const double altitude =
      sinLat * SineNearZero(dec) + cosLat * CosineNearZero(dec) * Cosine(hourAngle) - horizonCos;
  if (altitude > kDecidedBeyond) return 1;
  if (altitude < -kDecidedBeyond) return -1;
  return {};
}

}  // namespace engine

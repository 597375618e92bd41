#include "platform/arithmetic/soft_float/fast_arc_tangent.h"

#include <cmath>
#include <cstdint>

#include "platform/arithmetic/soft_float/arc_tangent_table.h"
#include "platform/arithmetic/soft_float/fast_approximation.h"

namespace platform {
namespace {

// With n and d the smaller and the larger magnitude, t = n / d in [0, 1]
// gives the angle as atan t, pi/2 - atan t, pi/2 + atan t or pi - atan t, with
// y's sign; each is at least atan t and at least half its multiple of pi / 2,
// so no error grows by cancellation. With the table point c = j / 256 nearest
// to t, atan t = atan c + atan u, u = (t - c) / (1 + t c) = (n - c d) / (d + c n),
// where c d and c n are exact and |u| < 2^-8.99. The error's parts, relative
// to A = atan t, which is at least |u| / (1 + 2^-19) and, for j > 0, at least
// atan c / 2:
// - u: n - c d and d + c n as sums of double-doubles, 2^-104 each, and their
//   quotient, 2^-101: 2^-100.7 of u;
// - atan u = u + u z P(z), z = u^2, P = -1/3 + z/5 - ... - z^4/11: the first
//   term left out is below 2^-111.6 of u; P's last three terms in doubles err
//   by 2^-88.8 of P, the term u z P being below 2^-19.5 of u; with the final
//   sum's 2^-104, 2^-103.9 of A;
// - the table's atan c, 2^-106 of it, 2^-105 of A; their sum, 2^-104 of A.
// A is within 2^-100.3 of itself; the multiple of pi (2^-106) and the sum
// that adds it (2^-104) keep the result within 2^-100. The rounding claims 2^-89.
constexpr int kExponentSpreadLimit = 256;  // t above 2^-257: no step leaves the normal doubles

// |x| / 2^shift exactly, as parts of 44 and 20 digits: times a table point,
// which has 9, each stays exact.
DoubleDouble ScaledMagnitude(SoftExtended x, int shift) {
  const double scale = PowerOfTwo(x.Exponent() - shift - 63);
  const std::uint64_t low = x.Significand() & 0xFFFFF;
  return {static_cast<double>(x.Significand() - low) * scale, static_cast<double>(low) * scale};
}

}  // namespace

std::optional<DoubleDouble> FastArcTan(SoftExtended y, SoftExtended x) {
  if (y.ValueKind() != SoftExtended::Kind::Finite || x.ValueKind() != SoftExtended::Kind::Finite) {
    return std::nullopt;
  }
  const bool steep = Abs(y) > Abs(x);
  const SoftExtended smaller = steep ? x : y;
  const SoftExtended larger = steep ? y : x;
  if (larger.Exponent() - smaller.Exponent() >= kExponentSpreadLimit) return std::nullopt;

  // Both scaled alike, the larger to [1, 2): the angle is the same.
  const DoubleDouble n = ScaledMagnitude(smaller, larger.Exponent());
  const DoubleDouble d = ScaledMagnitude(larger, larger.Exponent());
  const int j = static_cast<int>(std::nearbyint(n.Hi / d.Hi * kArcTanTableSteps));
  const double c = j * (1.0 / kArcTanTableSteps);
  const DoubleDouble u =
      (TwoSum(n.Hi, -c * d.Hi) + TwoSum(n.Lo, -c * d.Lo)) / (TwoSum(d.Hi, c * n.Hi) + TwoSum(d.Lo, c * n.Lo));
  const DoubleDouble z = u * u;
  const DoubleDouble atanT = kArcTanOfTablePoints[j] + (u + u * (z * Polynomial(kArcTanSeries, z)));

  constexpr DoubleDouble kHalfPi = {kPiAsDoubleDouble.Hi / 2, kPiAsDoubleDouble.Lo / 2};
  const DoubleDouble angle = steep ? (x.IsNegative() ? kHalfPi + atanT : kHalfPi - atanT)
                                   : (x.IsNegative() ? kPiAsDoubleDouble - atanT : atanT);
  return y.IsNegative() ? -angle : angle;
}

}  // namespace platform

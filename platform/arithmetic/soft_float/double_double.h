#pragma once

// Sums of two doubles (about 106 digits) with the error-free transformations
// of Dekker and Knuth, for fast first approximations that are then rounded
// only where the rounding is certain. Plain IEEE double operations: no fused
// multiply-add and no wider evaluation may take part.

#include <array>
#include <cfloat>
#include <cstddef>

static_assert(FLT_EVAL_METHOD == 0, "double operations must round to double");

namespace platform {

struct DoubleDouble {
  double Hi = 0;
  double Lo = 0;  // |Lo| is at most half a unit in the last place of Hi
};

// a + b exactly, as the rounded sum and its error.
constexpr DoubleDouble TwoSum(double a, double b) {
  const double sum = a + b;
  const double bPart = sum - a;
  return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// The same for |a| >= |b|.
constexpr DoubleDouble FastTwoSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// a * b exactly, by splitting each factor into two halves of 26 digits.
constexpr DoubleDouble TwoProduct(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double aScaled = kSplitter * a;
  const double aHigh = aScaled - (aScaled - a);
  const double aLow = a - aHigh;
  const double bScaled = kSplitter * b;
  const double bHigh = bScaled - (bScaled - b);
  const double bLow = b - bHigh;
  const double product = a * b;
  return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

// Relative error below 2^-104 even when the terms cancel.
constexpr DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble high = TwoSum(a.Hi, b.Hi);
  const DoubleDouble low = TwoSum(a.Lo, b.Lo);
  DoubleDouble sum = FastTwoSum(high.Hi, high.Lo + low.Hi);
  return FastTwoSum(sum.Hi, sum.Lo + low.Lo);
}

constexpr DoubleDouble operator-(DoubleDouble a) { return {-a.Hi, -a.Lo}; }
constexpr DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + -b; }

// Relative error below 2^-103.
constexpr DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble product = TwoProduct(a.Hi, b.Hi);
  return FastTwoSum(product.Hi, product.Lo + (a.Hi * b.Lo + a.Lo * b.Hi));
}

// Relative error below 2^-101 for operands whose |Lo| is at most half a unit
// in the last place of their Hi: the first quotient errs by under 2^-51.4 and
// the correction, a quotient by a remainder exact to 2^-103 of a, by as much.
constexpr DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
  const double first = a.Hi / b.Hi;
  const DoubleDouble rest = a - b * DoubleDouble{first};
  return FastTwoSum(first, rest.Hi / b.Hi);
}

// c[0] + z (c[1] + z (c[2] + ...)) for a small z: the first two terms in
// double-doubles, the rest, which z's powers make small, in doubles.
template <std::size_t N>
constexpr DoubleDouble Polynomial(const std::array<DoubleDouble, N>& c, DoubleDouble z) {
  static_assert(N >= 3);
  double inner = c[N - 1].Hi;
  for (std::size_t i = N - 1; i-- > 2;) inner = c[i].Hi + z.Hi * inner;
  return c[0] + z * (c[1] + TwoProduct(z.Hi, inner));
}

}  // namespace platform

/*
 * Checks the fast arc tangent against MPFR, first its ingredients and then its results. The table,
 * series and pi constants are recomputed at 200 bits and compared bit for bit. After that
 * X87ArcTan, which tries the fast approximation first, must give the same bits as X87ArcTanByMpfr
 * on chosen edge pairs and on random ones. The random test also counts how often the fast path
 * settles the result itself, since agreement means little when both sides come from MPFR.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <random>

#include "platform/arithmetic/soft_float/arc_tangent_table.h"
#include "platform/arithmetic/soft_float/fast_approximation.h"
#include "platform/arithmetic/soft_float/fast_arc_tangent.h"
#include "platform/arithmetic/soft_float/soft_transcendental.h"
#include "platform/arithmetic/soft_float/tests/nearest_double_double.h"

namespace {

using platform::SoftExtended;
using Limits = std::numeric_limits<SoftExtended>;

// Make does not normalise, so the significand must come with its top bit set; the value is
// significand * 2^(exponent - 63).
SoftExtended Finite(bool negative, std::uint64_t significand, int exponent) {
  return SoftExtended::Make(SoftExtended::Kind::Finite, negative, significand, exponent);
}

// Compares bits, not values: by value a NaN would differ from itself and -0 would equal +0. The
// assertion returns from this helper only, so the callers' loops go on to the next pair.
void ExpectSameAsMpfr(SoftExtended y, SoftExtended x) {
  ASSERT_EQ(platform::X87ArcTan(y, x).Bits(), platform::X87ArcTanByMpfr(y, x).Bits())
      << static_cast<double>(y) << ", " << static_cast<double>(x);
}

// The written-out constants are the nearest double-doubles to their values.
TEST(SoftArcTangent, ConstantsAreTheirValuesRounded) {
  platform::WideNumber value(200);
  const auto expectNearest = [&](platform::DoubleDouble constant) {
    platform::ExpectNearest(constant, value.get());
  };
  // The end is inclusive: the last entry is atan 1, needed when the smaller operand equals or
  // nearly equals the larger.
  for (int j = 0; j <= platform::kArcTanTableSteps; ++j) {
    SCOPED_TRACE(j);
    mpfr_set_si(value.get(), j, MPFR_RNDN);
    mpfr_div_ui(value.get(), value.get(), platform::kArcTanTableSteps, MPFR_RNDN);
    mpfr_atan(value.get(), value.get(), MPFR_RNDN);
    expectNearest(platform::kArcTanOfTablePoints[j]);
  }
  // atan d = d - d^3/3 + d^5/5 - ..., with the leading 1 left out of the table: k = 0 is -1/3, k =
  // 1 is +1/5.
  for (int k = 0; k < static_cast<int>(platform::kArcTanSeries.size()); ++k) {
    SCOPED_TRACE(2 * k + 3);
    mpfr_set_si(value.get(), k % 2 == 0 ? -1 : 1, MPFR_RNDN);
    mpfr_div_ui(value.get(), value.get(), 2 * k + 3, MPFR_RNDN);
    expectNearest(platform::kArcTanSeries[k]);
  }
  mpfr_const_pi(value.get(), MPFR_RNDN);
  expectNearest(platform::kPiAsDoubleDouble);
}

// The fast path must never change a result: each pair in each quadrant, the
// special values, the ends of the format, the table's points and the halves
// between them, and the limit of the exponents' spread.
TEST(SoftArcTangent, FastPathAgreesWithMpfrAloneAtEdges) {
  struct Row {
    const char* name;
    SoftExtended y;
    SoftExtended x;
  };
  const SoftExtended zero = 0.0;
  const SoftExtended infinity = SoftExtended::Infinity(false);
  // The half-step rows need long double literals: 2^-9 - 2^-63 has 54 digits, and a double would
  // round it to 2^-9 itself. The row of subnormals sets 2^-16445 against 48 times that, both with
  // their top bit set as the model keeps them.
  const Row rows[] = {
      {"on the axes", zero, 1},
      {"on the axes, x negative", zero, -1},
      {"on the axes, y", 1, zero},
      {"on the axes, -0", -zero, -1},
      {"zeros", zero, -zero},
      {"infinities", infinity, -infinity},
      {"infinity and 1", -infinity, 1},
      {"NaN", SoftExtended::NaN(), 1},
      {"atan 1", 1, 1},
      {"atan 1, larger", Finite(false, 0xC90FDAA22168C235, 1000), Finite(false, 0xC90FDAA22168C235, 1000)},
      {"atan 1, last digit odd", Finite(false, 0x8000000000000001, -40),
       Finite(false, 0x8000000000000001, -40)},
      {"1 over 256", 1, 256},
      {"3 over 256", 3, 256},
      {"255 over 256", 255, 256},
      {"a half step, below", 0x1p-9L - 0x1p-62L, 1},
      {"a half step, further below", 0x1p-9L - 0x1p-63L, 1},
      {"a half step", 0x1p-9L, 1},
      {"a half step, above", 0x1p-9L + 0x1p-62L, 1},
      {"three half steps, below", 0x3p-9L - 0x1p-61L, 1},
      {"the last half step", 511, 512},
      {"a table point, below", Finite(false, 0xFFFFFFFFFFFFFFFF, -1), 2},
      {"a table point, above", Finite(false, 0x8000000000000001, 0), 4},
      {"nearly equal", Finite(false, 0xFFFFFFFFFFFFFFFF, 0), 2},
      {"nearly equal, steep", Finite(false, 0x8000000000000001, 1), 2},
      {"spread 255", 1, 0x1p255L},
      {"spread 256", Finite(false, 0xFFFFFFFFFFFFFFFF, 0), 0x1p256L},
      {"spread 257", 1, 0x1p257L},
      {"spread 255, steep", 0x1p255L, Finite(false, 0xFFFFFFFFFFFFFFFF, 0)},
      {"spread 256, steep", 0x1p256L, 1},
      {"largest over smallest", Limits::max(), Limits::denorm_min()},
      {"smallest over largest", Limits::denorm_min(), -Limits::max()},
      {"largest", Limits::max(), Limits::max()},
      {"subnormals", Limits::denorm_min(), Finite(false, 0xC000000000000000, -16440)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (const bool yNegative : {false, true}) {
      for (const bool xNegative : {false, true}) {
        const SoftExtended y = yNegative ? -row.y : row.y;
        const SoftExtended x = xNegative ? -row.x : row.x;
        ExpectSameAsMpfr(y, x);
        // The swapped order turns each flat angle into a steep one, so a row gives eight pairs
        // with the signs.
        ExpectSameAsMpfr(x, y);
      }
    }
  }
}

// Random pairs of 64-digit operands anywhere in the format, their exponents
// spread by up to 1, 4, 12 and 270 in turn: every table point, then every
// spread the fast path takes and a little beyond. Almost all must take it.
TEST(SoftArcTangent, FastPathAgreesWithMpfrAloneOnRandomPairs) {
  constexpr int kPairs = 200000;
  constexpr int kReaches[] = {1, 4, 12, 270};
  std::mt19937_64 random(11);
  // With the largest spread added, exponents stay within 16270 of zero, inside the normal range,
  // so any significand with its top bit set is a valid operand.
  std::uniform_int_distribution<int> common(-16000, 16000);
  int fast = 0;
  for (int i = 0; i < kPairs; ++i) {
    const int reach = kReaches[i % std::size(kReaches)];
    const int exponent = common(random);
    const int spread = std::uniform_int_distribution<int>(-reach, reach)(random);
    const std::uint64_t yBits = random();
    const std::uint64_t xBits = random();
    // The lowest random bit is both the sign and the last digit, and the top bit is forced on
    // because Make expects it.
    const SoftExtended y = Finite((yBits & 1) != 0, yBits | (std::uint64_t{1} << 63), exponent + spread);
    const SoftExtended x = Finite((xBits & 1) != 0, xBits | (std::uint64_t{1} << 63), exponent);
    ExpectSameAsMpfr(y, x);
    if (const auto approximation = platform::FastArcTan(y, x)) {
      // Counts a pair only if the approximation exists and its rounding is certain, the same two
      // conditions under which X87ArcTan returns without MPFR.
      if (platform::RoundedIfCertain(*approximation)) ++fast;
    }
  }
  // At least 190001 of the 200000 pairs; the margin is for spreads beyond the fast path's reach
  // and for doubtful roundings.
  EXPECT_GT(fast, kPairs * 0.95);
}

}  // namespace

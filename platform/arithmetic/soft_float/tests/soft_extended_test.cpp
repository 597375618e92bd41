/*
 * Pins the software extended format to known x87 results: its limits, conversions from literals,
 * doubles and integers, rounding in arithmetic, conversions back to double and to 64-bit integers,
 * and comparisons. Most tests walk a table of named rows and put the name in the trace, so a
 * failure tells its case. Results are mostly compared as bits, which tells the two zeros apart;
 * NaNs are tested by predicate. In the expected bits the first number holds the sign and the
 * exponent biased by 16383, the second the significand with its integer bit.
 */
#include "platform/arithmetic/soft_float/soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "platform/arithmetic/soft_float/tests/soft_bits.h"

namespace {

using platform::SoftExtended;
using platform::X87Bits;

// These are 2^-16445, 2^-16382 and (2 - 2^-63) * 2^16383. A subnormal has biased exponent 0 and no
// integer bit, yet the same scale as biased exponent 1.
const SoftExtended kSmallestSubnormal = FromBits(0, 1);
const SoftExtended kSmallestNormal = FromBits(1, std::uint64_t{1} << 63);
const SoftExtended kLargest = FromBits(0x7FFE, ~std::uint64_t{0});

TEST(SoftExtended, LimitsAreTheX87Formats) {
  using Limits = std::numeric_limits<SoftExtended>;
  EXPECT_EQ(Limits::denorm_min().Bits(), kSmallestSubnormal.Bits());
  EXPECT_EQ(Limits::min().Bits(), kSmallestNormal.Bits());
  EXPECT_EQ(Limits::max().Bits(), kLargest.Bits());
  EXPECT_EQ(Limits::lowest().Bits(), (-kLargest).Bits());
  // Epsilon is 2^-63, one last place of 1. Half of it would be a tie and round back to 1.
  EXPECT_EQ((1 + Limits::epsilon()).Bits(), FromBits(0x3fff, 0x8000000000000001).Bits());
  EXPECT_TRUE(IsNaN(Limits::quiet_NaN()));
  EXPECT_EQ(Limits::infinity().Bits(), FromBits(0x7fff, std::uint64_t{1} << 63).Bits());
  EXPECT_EQ(Limits::digits, 64);
}

// Lets doubles be compared with the sign of a zero included; memcpy reads the representation
// without breaking the aliasing rules.
std::uint64_t BitsOfDouble(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// The expected bits are the x87 unit's. A long double literal on a CPU with a
// wider long double (arm64) is rounded from its 113 digits to the same bits.
TEST(SoftExtended, LiteralsBecomeTheX87Values) {
  struct Row {
    const char* name;
    long double literal;
    X87Bits bits;
  };
  // The subnormal row keeps just 35 significant digits, as its leading bit lies far below the
  // integer bit's place.
  const Row rows[] = {
      {"degree in radians", 0.017453292519943295769L, {0x3ff9, 0x8efa351294e9c8ae}},
      {"one turn", 6.283185307179586477L, {0x4001, 0xc90fdaa22168c235}},
      {"half a minute in hours", 0.008333333333333333334L, {0x3ff8, 0x8888888888888889}},
      {"radian in degrees", 57.295779513082320877L, {0x4004, 0xe52ee0d31e0fbdc3}},
      {"one tenth", 0.1L, {0x3ffb, 0xcccccccccccccccd}},
      {"far beyond a double", 1e4000L, {0x73e6, 0xd1ba8323fe558c61}},
      {"an x87 subnormal", 1e-4940L, {0x0000, 0x0000000663278e62}},
      {"minus zero", -0.0L, {0x8000, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Reading a volatile keeps the compiler from folding the conversion, so the run-time path is
    // tested; the constexpr value below takes the compile-time one.
    volatile long double atRunTime = row.literal;
    EXPECT_EQ(SoftExtended(atRunTime).Bits(), row.bits);
  }
  constexpr SoftExtended kDegree = 0.017453292519943295769L;
  // The value lies between 2^-6 = 0.015625 and 2^-5, so the exponent is -6, and the biased 0x3ff9
  // in the table is 16383 - 6.
  static_assert(kDegree.Significand() == 0x8efa351294e9c8ae && kDegree.Exponent() == -6);
}

// A value and the x87 unit's bits of it.
struct BitsRow {
  const char* name;
  // Filling a row converts its initializer to SoftExtended, so the type written there, double or a
  // particular integer, picks the conversion under test.
  SoftExtended value;
  X87Bits bits;
};

void ExpectBits(std::initializer_list<BitsRow> rows) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.value.Bits(), row.bits);
  }
}

TEST(SoftExtended, DoublesAndIntegersConvertExactly) {
  // The smallest double is 2^-1074, and 16383 - 1074 is 0x3bcd. -7 is -1.75 * 2^2: the sign bit
  // with 0x4001, and 1.75 as 0xe0 in the top byte. The most negative integer is an edge of its
  // own, since its magnitude 2^63 doesn't fit the signed type.
  ExpectBits({
      {"one tenth as a double", 0.1, {0x3ffb, 0xccccccccccccd000}},
      {"the smallest subnormal double",
       std::numeric_limits<double>::denorm_min(),
       {0x3bcd, std::uint64_t{1} << 63}},
      {"the most negative 64-bit integer",
       std::numeric_limits<std::int64_t>::min(),
       {0xc03e, std::uint64_t{1} << 63}},
      {"the largest unsigned 64-bit integer",
       std::numeric_limits<std::uint64_t>::max(),
       {0x403e, ~std::uint64_t{0}}},
      {"a negative 32-bit integer", std::int32_t{-7}, {0xc001, 0xe000000000000000}},
  });
}

TEST(SoftExtended, ArithmeticRoundsToNearestEvenInTheX87Range) {
  // The digits of a third go on as 1010... past the 64th, more than half a last place, so the
  // final a becomes b. Subnormals count in units of the smallest one: half a unit ties between 0
  // and 1 and goes to 0, one and a half ties between 1 and 2 and goes to 2.
  ExpectBits({
      {"a third", SoftExtended(1) / 3, {0x3ffd, 0xaaaaaaaaaaaaaaab}},
      {"the square root of two", platform::X87Sqrt(2), {0x3fff, 0xb504f333f9de6484}},
      {"beyond a double, within the x87 range", SoftExtended(1e300) * 1e300, {0x47c8, 0x8eb39714297eff60}},
      {"past the largest finite value", kLargest + kLargest, {0x7fff, std::uint64_t{1} << 63}},
      {"into the subnormals", kSmallestNormal / 3, {0x0000, 0x2aaaaaaaaaaaaaab}},
      {"half the smallest subnormal, to even zero", kSmallestSubnormal * 0.5, {0x0000, 0}},
      {"one and a half smallest subnormals, to even two", kSmallestSubnormal * 3 * 0.5, {0x0000, 2}},
      {"an exact cancellation is +0", SoftExtended(1) - 1, {0x0000, 0}},
      {"-0 plus -0", SoftExtended(-0.0) + -0.0, {0x8000, 0}},
      {"one over -0", SoftExtended(1) / -0.0, {0xffff, std::uint64_t{1} << 63}},
      {"the square root of -0", platform::X87Sqrt(-0.0), {0x8000, 0}},
  });
  const SoftExtended infinity = SoftExtended::Infinity(false);
  // Only being a NaN is asked here; its sign and significand are left open.
  EXPECT_TRUE(IsNaN(infinity - infinity));
  EXPECT_TRUE(IsNaN(SoftExtended(0) * infinity));
  EXPECT_TRUE(IsNaN(SoftExtended(0) / 0));
  EXPECT_TRUE(IsNaN(platform::X87Sqrt(-1)));
}

TEST(SoftExtended, ToDoubleRoundsToNearestEven) {
  struct Row {
    const char* name;
    SoftExtended value;
    double expected;
  };
  constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
  // Doubles just above 1 are 2^-52 apart, so 1 + 3 * 2^-53 is a tie between an odd and an even
  // last digit and goes up to 1 + 2^-51. The largest double has 53 ones; a 54th makes the midpoint
  // to 2^1024, where the tie goes to infinity, while one last place less rounds down.
  const Row rows[] = {
      {"a tie goes to the even double", 1 + SoftExtended(0x1p-53), 1.0},
      {"the other tie goes up", 1 + SoftExtended(0x1p-53) * 3, 1 + 0x1p-51},
      {"the midpoint above the largest double", FromBits(0x43fe, 0xfffffffffffffc00),
       std::numeric_limits<double>::infinity()},
      {"just below that midpoint", FromBits(0x43fe, 0xfffffffffffffbff), std::numeric_limits<double>::max()},
      {"half the smallest subnormal double", SoftExtended(kDenormMin) * 0.5, 0.0},
      {"one and a half smallest subnormal doubles", SoftExtended(kDenormMin) * 1.5, 2 * kDenormMin},
      {"far below the doubles", SoftExtended(kDenormMin) * 0x1p-10, 0.0},
      {"minus zero", SoftExtended(-0.0), -0.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(BitsOfDouble(static_cast<double>(row.value)), BitsOfDouble(row.expected));
  }
  EXPECT_TRUE(std::isnan(static_cast<double>(SoftExtended::NaN())));
}

TEST(SoftExtended, TruncationTowardZeroGivesTheIndefiniteOutOfRange) {
  // The same number as -2^63, so the row for that value passes whether it is converted or refused.
  constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
  struct Row {
    const char* name;
    SoftExtended value;
    std::int64_t expected;
  };
  // Truncation takes -2.7 to -2, where rounding or a floor would give -3. 2^63 - 1 is held exactly
  // in 64 digits; on a way through double it would become 2^63 and fall out of range.
  const Row rows[] = {
      {"a negative fraction", SoftExtended(-2.7), -2},
      {"below one", SoftExtended(0.999), 0},
      {"the largest 64-bit integer", SoftExtended(std::numeric_limits<std::int64_t>::max()),
       std::numeric_limits<std::int64_t>::max()},
      {"2^63", SoftExtended(0x1p63), kIndefinite},
      {"-2^63", SoftExtended(-0x1p63), kIndefinite},
      {"not a number", SoftExtended::NaN(), kIndefinite},
      {"an infinity", SoftExtended::Infinity(true), kIndefinite},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(static_cast<std::int64_t>(row.value), row.expected);
  }
}

TEST(SoftExtended, ComparisonsOrderLikeTheUnit) {
  const SoftExtended nan = SoftExtended::NaN();
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  // A NaN is unordered, so no ordering may be built by negating another: !(nan > 1) is true, yet
  // nan <= 1 must be false.
  EXPECT_FALSE(nan < 1 || nan > 1 || nan <= 1 || nan >= 1);
  EXPECT_TRUE(SoftExtended(-0.0) == 0);
  EXPECT_TRUE(SoftExtended::Infinity(true) < -kLargest);
  // The next value above 1. Compared as doubles the two would be equal, and the subnormal below
  // would be a zero.
  EXPECT_TRUE(1 < 1 + SoftExtended(0x1p-63));
  EXPECT_TRUE(-kSmallestSubnormal < 0);
  // Between negative values the larger magnitude is the smaller number.
  EXPECT_TRUE(SoftExtended(-3) < -2);
}

}  // namespace

/*
 * Checks the extended-precision helpers: the messages of their faults, truncation and wrapping to
 * integers, rounding on storing, and agreement with the standard library's functions. The fault
 * rows run their operations while the table is being built, so the loop compares strings already
 * collected.
 */
#include "extended_real.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Copies the message into a string, since the pointer from what() must not outlive the exception.
// An exception of another type passes through and fails the test.
template <class F>
std::string FaultOf(F&& operation) {
  try {
    operation();
  } catch (const engine::FloatFault& fault) {
    return fault.what();
  }
  return "no fault";
}

TEST(ExtendedReal, FaultsCarryThePlatformMessages) {
  struct Row {
    const char* name;
    std::string fault;
    std::string expected;
  };
  // 1e309L is finite in the extended format but above the largest double, about 1.8e308. 2^63 is
  // one more than the largest signed 64-bit integer.
  const Row rows[] = {
      {"square root of a negative", FaultOf([] { engine::SquareRoot(-1e-30L); }), engine::kInvalidOperation},
      {"stored not-a-number", FaultOf([] { engine::Store(std::numeric_limits<long double>::quiet_NaN()); }),
       engine::kInvalidOperation},
      {"division by exactly zero", FaultOf([] { engine::Divide(1, 0.0L); }), engine::kDivisionByZero},
      {"stored beyond a double", FaultOf([] { engine::Store(1e309L); }), engine::kOverflow},
      {"truncation beyond 64 bits", FaultOf([] { engine::Trunc(0x1p63L); }), engine::kInvalidOperation},
      {"truncation of not-a-number", FaultOf([] { engine::Trunc(std::numeric_limits<long double>::quiet_NaN()); }),
       engine::kInvalidOperation},
      {"square root of zero is fine", FaultOf([] { engine::SquareRoot(0.0L); }), "no fault"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.fault, row.expected);
  }
}

// Rounding down would turn -2.7 into -3. -2^63 is accepted though 2^63 faults, because the signed
// range reaches one further below zero. 2147483647 + 9 is 2147483656, and less 2^32 that is
// -2147483640.
TEST(ExtendedReal, TruncatesTowardZeroAndWrapsThirtyTwoBits) {
  EXPECT_EQ(engine::Trunc(-2.7L), -2);
  EXPECT_EQ(engine::Trunc(-0x1p63L), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(engine::Wrap32(std::int64_t{367} * 5852000), -2147283296);
  EXPECT_EQ(engine::Wrap32(std::int64_t{2147483647} + 9), -2147483640);
}

TEST(ExtendedReal, StoreRoundsExtendedToDouble) {
  const long double third = 1.0L / 3;
  EXPECT_EQ(engine::Store(third), 1.0 / 3);
  // Needs a long double wider than double: one third has no finite binary form, so storing drops
  // bits that widening cannot restore.
  EXPECT_NE(static_cast<long double>(engine::Store(third)), third);
}

TEST(ExtendedReal, X87TranscendentalsAgreeWithTheLibrary) {
  // These arguments are exact in a double, so the casts do not change them and the 1e-15 covers
  // just the results' rounding.
  for (const long double x : {0.5L, -1.25L, 3.0L, 100.0L}) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_NEAR(static_cast<double>(engine::Sin(x)), std::sin(static_cast<double>(x)), 1e-15);
    EXPECT_NEAR(static_cast<double>(engine::Cos(x)), std::cos(static_cast<double>(x)), 1e-15);
    // The combined call must match the single ones exactly, with no tolerance.
    EXPECT_EQ(engine::SinCos(x).sin, engine::Sin(x));
    EXPECT_EQ(engine::SinCos(x).cos, engine::Cos(x));
    EXPECT_NEAR(static_cast<double>(engine::ArcTan(x)), std::atan(static_cast<double>(x)), 1e-15);
  }
}

}  // namespace

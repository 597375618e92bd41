/*
 * Checks the layer's fault messages, truncation, wrapping, storing and trigonometry. Operations
 * expected to fault go through FaultOf, which turns a thrown FloatFault into its text, so faults
 * and normal returns compare as plain strings. On x86, Trunc is also held against the processor's
 * own truncating store through X87TruncatingStore; the other tests compare with worked numbers,
 * the C library or related functions of the layer.
 */
#include "platform/arithmetic/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Only FloatFault is caught, so an exception of another type leaves the helper and fails the test.
template <class F>
std::string FaultOf(F&& operation) {
  try {
    operation();
  } catch (const platform::FloatFault& fault) {
    return fault.what();
  }
  return "no fault";
}

TEST(ExtendedArithmetic, FaultsCarryThePlatformMessages) {
  struct Row {
    const char* name;
    std::string fault;
    std::string expected;
  };
  const Row rows[] = {
      {"square root of a negative", FaultOf([] { platform::SquareRoot(-1e-30L); }),
       platform::kInvalidOperation},
      {"stored not-a-number",
       FaultOf([] { platform::Store(std::numeric_limits<platform::Extended>::quiet_NaN()); }),
       platform::kInvalidOperation},
      {"division by exactly zero", FaultOf([] { platform::Divide(1, 0.0L); }), platform::kDivisionByZero},
      {"stored beyond a double", FaultOf([] { platform::Store(1e309L); }), platform::kOverflow},
      {"stored infinity",
       FaultOf([] { platform::Store(std::numeric_limits<platform::Extended>::infinity()); }),
       platform::kOverflow},
      {"truncation of not-a-number",
       FaultOf([] { platform::Trunc(std::numeric_limits<platform::Extended>::quiet_NaN()); }),
       platform::kInvalidOperation},
      {"square root of zero is fine", FaultOf([] { platform::SquareRoot(0.0L); }), "no fault"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.fault, row.expected);
  }
}

#if defined(__x86_64__) || defined(__i386__)
// What the x87 unit's 64-bit integer store (fistp with truncation) says of x: whether it is an invalid
// operation.
struct X87Store {
  bool Invalid;
  // Meaningful only when Invalid is false: an invalid store also leaves the bits of -2^63 here.
  long long Value;
};

X87Store X87TruncatingStore(long double x) {
  // The exception flags are sticky: without this, an earlier invalid operation would be blamed on
  // this store.
  std::feclearexcept(FE_INVALID);
  long long result;
  // fisttp truncates in whatever rounding mode is set and pops its operand, hence the st clobber.
  asm volatile("fisttpll %0" : "=m"(result) : "t"(x) : "st");
  return {std::fetestexcept(FE_INVALID) != 0, result};
}

bool X87StoreIsInvalid(long double x) { return X87TruncatingStore(x).Invalid; }
#endif

TEST(ExtendedArithmetic, TruncTakesWhatTheUnitsIntegerStoreTakes) {
  // The neighbours 2^63 - 1 and -2^63 - 1 are exact in a 64-digit significand; as doubles both
  // would round to the limits themselves.
  constexpr long double kTwo63 = 0x1p63L;
  const struct {
    const char* name;
    long double x;
    bool invalid;
    std::int64_t expected;  // when valid
  } rows[] = {
      {"toward zero from below", -2.7L, false, -2},
      {"toward zero from above", 2.7L, false, 2},
      {"the lowest value, -2^63, is valid", -kTwo63, false, std::numeric_limits<std::int64_t>::min()},
      {"the highest value below 2^63", kTwo63 - 1, false, std::numeric_limits<std::int64_t>::max()},
      {"just below -2^63", -kTwo63 - 1, true, 0},
      {"2^63 itself", kTwo63, true, 0},
      {"infinity", std::numeric_limits<long double>::infinity(), true, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FaultOf([&] { platform::Trunc(row.x); }),
              row.invalid ? platform::kInvalidOperation : "no fault");
    if (!row.invalid) {
      EXPECT_EQ(platform::Trunc(row.x), row.expected);
    }
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(X87StoreIsInvalid(row.x), row.invalid);
#endif
  }
}

#if defined(__x86_64__) || defined(__i386__)
// Trunc gets there without switching the rounding mode: the same integer as the
// truncating store at halves, next to whole values and near the ends of the range
// (and the same fault past them).
TEST(ExtendedArithmetic, TruncIsTheTruncatingStore) {
  std::vector<long double> values;
  for (const long double whole :
       {0.0L, 1.0L, 2.0L, 3.0L, 7.0L, 100.0L, 0x1p52L, 0x1p53L, 0x1p62L, 0x1p63L - 1}) {
    // For the last whole, 2^63 - 1, adding a half gives 2^63 - 0.5, which rounds to nearest as
    // 2^63 but must truncate to 2^63 - 1. The next value up is 2^63 itself, which faults, while
    // its negative is still valid.
    for (const long double x :
         {whole, whole + 0.5L, whole - 0.5L, std::nextafter(whole, 0.0L), std::nextafter(whole, 0x1p64L),
          std::nextafter(whole - 0.5L, 0.0L), std::nextafter(whole + 0.5L, 0x1p64L)}) {
      values.push_back(x);
      values.push_back(-x);
    }
  }
  values.push_back(-0x1p63L);
  std::mt19937_64 random(14);
  std::uniform_int_distribution<int> exponent(-3, 62);
  for (int i = 0; i < 100000; ++i) {
    // Setting the top bit makes the integer use all 64 digits, so it converts exactly and the
    // scaled fraction lies in [0.5, 1).
    const long double fraction = std::ldexp(static_cast<long double>(random() | (1ULL << 63)), -64);
    // Sizes run from 2^-3 up to but not including 2^63, so these random values are all valid.
    const long double x = std::ldexp(fraction, exponent(random) + 1);
    values.push_back(i % 2 == 0 ? x : -x);
  }
  for (const long double x : values) {
    const X87Store store = X87TruncatingStore(x);
    if (store.Invalid) {
      ASSERT_EQ(FaultOf([&] { platform::Trunc(x); }), platform::kInvalidOperation) << static_cast<double>(x);
    } else {
      ASSERT_EQ(platform::Trunc(x), store.Value) << static_cast<double>(x);
    }
  }
}
#endif

TEST(ExtendedArithmetic, WrapsThirtyTwoBitsAndTakesSigns) {
  // The product is 2147684000, formed in 64 bits because it exceeds a 32-bit int; less 2^32 it is
  // -2147283296.
  EXPECT_EQ(platform::Wrap32(std::int64_t{367} * 5852000), -2147283296);
  EXPECT_EQ(platform::Wrap32(std::int64_t{2147483647} + 9), -2147483640);
  EXPECT_EQ(platform::SignOf(-0.0L), 0);
  // 1e-4000 is nonzero only in the extended format; passed through a double it would become zero
  // and lose its sign.
  EXPECT_EQ(platform::SignOf(-1e-4000L), -1);
  EXPECT_EQ(platform::SignOf(1e-4000L), 1);
}

TEST(ExtendedArithmetic, StoreRoundsExtendedToDouble) {
  const platform::Extended third = platform::Extended(1) / 3;
  EXPECT_EQ(platform::Store(third), 1.0 / 3);
  // Widening the stored double back cannot restore the digits that rounding dropped.
  EXPECT_NE(static_cast<long double>(platform::Store(third)), third);
}

TEST(ExtendedArithmetic, X87TranscendentalsAgreeWithTheLibrary) {
  for (const long double x : {0.5L, -1.25L, 3.0L, 100.0L}) {
    SCOPED_TRACE(static_cast<double>(x));
    // The arguments are exact as doubles, so the tolerance only has to cover rounding and the
    // unit's 66-digit pi.
    EXPECT_NEAR(static_cast<double>(platform::Sin(x)), std::sin(static_cast<double>(x)), 1e-15);
    EXPECT_NEAR(static_cast<double>(platform::Cos(x)), std::cos(static_cast<double>(x)), 1e-15);
    EXPECT_EQ(platform::SinCos(x).Sin, platform::Sin(x));
    EXPECT_EQ(platform::SinCos(x).Cos, platform::Cos(x));
    EXPECT_NEAR(static_cast<double>(platform::ArcTan(x)), std::atan(static_cast<double>(x)), 1e-15);
    EXPECT_EQ(platform::ArcTan(x), platform::ArcTan2(x, 1));
  }
}

#if !SUNRISE_PORTABLE_FLOAT
// The estimate of Ombrin has always taken the C library's functions; they are
// kept to the bit. (The portable build's models of them are measured against
// the library by soft_float_x87_check.)
TEST(ExtendedArithmetic, LibraryFunctionsAreTheCLibrarysOwn) {
  for (const long double x : {0.5L, -1.25L, 3.0L, 100.0L, 1e6L}) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_EQ(platform::LibrarySin(x), sinl(x));
    EXPECT_EQ(platform::LibraryTan(x), tanl(x));
    // The first operand is never negative, so a positive x gives 3 pi / 4 and -1.25 gives pi / 4.
    EXPECT_EQ(platform::ArcTan2(platform::Abs(x), -x), atan2l(fabsl(x), -x));
  }
}
#endif

}  // namespace

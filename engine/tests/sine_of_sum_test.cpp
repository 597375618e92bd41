/*
 * Checks that taking a sine from the sines and cosines of two angles stores the same double, bit
 * for bit, as taking the sine of their sum or difference directly. SineOf prepares the operands
 * and Bits makes the comparison exact. Chosen rows come first, then random operands, and last the
 * sun's day terms computed both ways over a long span of days.
 */
#include "engine/sine_of_sum.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "engine/sun_position.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace {

using engine::SumSines;
using platform::Extended;

// Widens the first angle before adding or subtracting, so the argument is formed in extended
// precision and not rounded to a double first.
engine::SineOfSum SineOf(double a, double b, int sign) {
  return {platform::SinCos(a), platform::SinCos(b), sign, sign < 0 ? Extended(a) - b : Extended(a) + b};
}

// Comparing bit patterns also tells 0.0 from -0.0, which compare equal as doubles.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST(StoreWithSine, IsTheStoreOfTheUnitsSine) {
  const struct {
    const char* name;
    double x;
    Extended k;
    double a;
    double b;
    int sign;
  } rows[] = {
      {"the series' first term", 0.3928, -Extended(0.01L), 4.9, 6.2, -1},
      {"its second", 0.3912, Extended(0.00333L), 0.01, 6.27, 1},
      {"a sum of the angles near a turn", 0.04, Extended(0.00104L), 12.5, 0.066, -1},
      {"a difference near zero", -0.0412, -Extended(0.00035L), 3.0, 3.0000001, -1},
      {"too large a factor for the formula to decide", 0.5, Extended(1e12L), 1.0, 2.0, 1},
      {"a factor so small that any sine stores the same", 0.25, Extended(1e-30L), 5.0, 0.5, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const engine::SineOfSum sine = SineOf(row.a, row.b, row.sign);
    EXPECT_EQ(Bits(engine::StoreWithSine(row.x, row.k, sine, SumSines::FromTheAngles)),
              Bits(platform::Store(row.x + row.k * platform::Sin(sine.Argument))));
  }
}

// Angles, factors and sums of every size the series takes, many of them
// within the bound of a rounding boundary, where the unit's sine decides.
TEST(StoreWithSine, NeverStoresOtherwiseThanTheUnitsSine) {
  // The fixed seed makes a failure repeatable with the same compiler and library; the index
  // printed on failure identifies the case.
  std::mt19937_64 random(641429);
  std::uniform_real_distribution<double> angle(0, 12.566);
  std::uniform_real_distribution<double> unit(-1, 1);
  const Extended factors[] = {-Extended(0.01L), Extended(0.00333L), Extended(0.00104L), -Extended(0.00035L)};
  for (int i = 0; i < 200000; ++i) {
    // The sign follows i % 2 and the factor i % 4, so sums meet the first and third factors and
    // differences the second and fourth.
    const engine::SineOfSum sine = SineOf(angle(random), angle(random), i % 2 == 0 ? 1 : -1);
    const Extended k = factors[i % 4];
    const double x = 0.45 * unit(random);
    const double byTheUnit = engine::StoreWithSine(x, k, sine, SumSines::ByTheUnit);
    ASSERT_EQ(Bits(engine::StoreWithSine(x, k, sine, SumSines::FromTheAngles)), Bits(byTheUnit)) << i;
    // Ties the ByTheUnit mode to the plain expression as well, so the two modes cannot agree on a
    // shared wrong result.
    ASSERT_EQ(Bits(byTheUnit), Bits(platform::Store(x + k * platform::Sin(sine.Argument)))) << i;
  }
}

// The terms of days over thousands of years on either side of the epoch, a
// little under ten days apart so that their fractions vary, and some far away.
TEST(DayTermsOfSun, AreTheSameWithTheSinesFromTheAngles) {
  const auto expectSame = [](double t) {
    const engine::SunDayTerms fromTheAngles = engine::DayTermsOfSun(t, SumSines::FromTheAngles);
    const engine::SunDayTerms byTheUnit = engine::DayTermsOfSun(t, SumSines::ByTheUnit);
    EXPECT_EQ(Bits(fromTheAngles.V), Bits(byTheUnit.V)) << t;
    EXPECT_EQ(Bits(fromTheAngles.W), Bits(byTheUnit.W)) << t;
    EXPECT_EQ(Bits(fromTheAngles.U), Bits(byTheUnit.U)) << t;
    EXPECT_EQ(Bits(fromTheAngles.L), Bits(byTheUnit.L)) << t;
  };
  // Start and step are whole eighths, so adding them up stays exact. The fraction moves by an
  // eighth per step and passes through all eight values in eight steps.
  for (double t = -2e6 - 0.375; t < 2e6; t += 9.875) {
    expectSame(t);
    // A failed expectation in the lambda does not end this loop, so it is left here at the first
    // differing day instead of reporting up to some 400000 of them.
    if (::testing::Test::HasFailure()) return;
  }
  for (const double t : {-4e11, -1e9 + 0.5, 7.3e8 - 0.125, 5e11}) expectSame(t);
}

}  // namespace

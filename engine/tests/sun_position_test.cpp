/*
 * Pins PosOfSun and GetTimeZone to reference numbers, compared by relative error through
 * ExpectTenDigits. The tests share no state and can run in any order. Both functions take a day
 * count from the epoch, and PosOfSun also takes the century term t / 36525 + 1 that its caller has
 * worked out.
 */
#include "engine/sun_position.h"

#include <gtest/gtest.h>

#include "engine/day_number.h"
#include "engine/sidereal_time.h"
#include "platform/arithmetic/float_fault.h"

namespace {

// The values are given to about ten significant digits.
void ExpectTenDigits(double actual, double expected) {
  // The tolerance scales with the expected value: 4.899745367 allows about 7.3e-9 either way,
  // while an expected 0 would allow no error at all.
  EXPECT_NEAR(actual, expected, std::abs(expected) * 1.5e-9) << "actual " << actual;
}

TEST(PosOfSun, EpochDayStartAndEnd) {
  // The day's start and end, -0.5 and 0.5, both use this one century term, taken at the start.
  const double t1 = -0.5 / 36525 + 1;
  EXPECT_DOUBLE_EQ(t1, 0.99998631074606434);
  const engine::SunPosition start = engine::PosOfSun(-0.5, t1);
  ExpectTenDigits(start.RightAscension, 4.899745367);
  ExpectTenDigits(start.Declination, -0.402553008);
  const engine::SunPosition next = engine::PosOfSun(0.5, t1);
  ExpectTenDigits(next.RightAscension, 4.919015504);
  ExpectTenDigits(next.Declination, -0.401167764);
}

TEST(PosOfSun, RightAscensionIsNotReducedToOneTurn) {
  // The expected 6.292124557 lies just past a full turn, 6.283185307, so a reduced result would
  // fail.
  const engine::SunPosition p = engine::PosOfSun(79.375, 1.00217659138);
  ExpectTenDigits(p.RightAscension, 6.292124557);
  ExpectTenDigits(p.Declination, 0.003960881935);
}

TEST(PosOfSun, FaultsFarFromTheEpoch) {
  EXPECT_THROW(engine::PosOfSun(-1.1e8, -1.1e8 / 36525 + 1), platform::FloatFault);
}

struct SiderealCase {
  const char* name;
  double t;
  double zoneDays;
  double longitudeTurns;
  double angle;
};

TEST(GetTimeZone, GivesTheSiderealAngleAtTheScanStart) {
  const SiderealCase rows[] = {
      {"epoch day at Greenwich", -0.5, 0, 0, 1.744763643},
      {"zone -3 at 37 east", 79.5, -3.0 / 24, 37.0 / 360, 2.979209892},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectTenDigits(engine::GetTimeZone(row.t, row.zoneDays, row.longitudeTurns), row.angle);
  }
}

// -0.220943 turns times 2π is -1.38823; wrapped into one turn it would be 4.89496.
TEST(GetTimeZone, NegativeFractionGivesOneTurnLess) {
  // S = (8640184.813 * 0.5 / 36525 + 24110.5 - 86636.6 / 2) / 86400 = -0.220943..., kept negative.
  ExpectTenDigits(engine::GetTimeZone(0.5, -0.5, 0), -1.388229238);
}

}  // namespace

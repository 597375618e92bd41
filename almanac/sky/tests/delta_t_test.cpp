/*
 * Checks the two sources of TT minus UT: the polynomial model, asked by decimal year, and the
 * function the sky code asks by days from J2000.0. The model is held to known constants and to
 * small steps at its joints. The second function is then held to leap-second totals inside the
 * table and to the model outside it, with DaysOfYearStart turning years into its day count.
 */
#include "almanac/sky/delta_t.h"

#include <gtest/gtest.h>

namespace {

// Days from J2000.0 of 0 h on 1 January of a year (Gregorian).
double DaysOfYearStart(int year) {
  // At most one of the two loops runs; for 2000 neither does and the result is -0.5. For 1972 the
  // second takes off 28 years with 7 leap days, 10227 days, giving -10227.5.
  long long days = 0;
  for (int y = 2000; y < year; ++y) days += (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 366 : 365;
  for (int y = year; y < 2000; ++y) days -= (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 366 : 365;
  // J2000.0 falls at noon on 1 January 2000, so midnight of a year's first day lies half a day
  // earlier.
  return static_cast<double>(days) - 0.5;
}

TEST(DeltaTModel, GivesTheCanonsValuesAtItsPolynomialsEpochs) {
  struct Row {
    double year;
    double seconds;  // the polynomial's constant term, Espenak and Meeus 2006
  };
  const Row rows[] = {{0, 10583.6},  {1000, 1574.2}, {1600, 120},   {1700, 8.83},
                      {1800, 13.72}, {1860, 7.62},   {1900, -2.79}, {1920, 21.20},
                      {1950, 29.07}, {1975, 45.45},  {2000, 63.86}, {2150, 328.48}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.year);
    EXPECT_NEAR(tavrel::sky::DeltaTModel(row.year), row.seconds, 1e-9);
  }
}

TEST(DeltaTModel, JoinsItsPiecesWithinASecondOfEachOther) {
  for (const double joint :
       {1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0}) {
    SCOPED_TRACE(joint);
    // The first call falls just before the joint and the second on it, so the two come from
    // neighbouring pieces.
    EXPECT_NEAR(tavrel::sky::DeltaTModel(joint - 1e-9), tavrel::sky::DeltaTModel(joint), 1.0);
  }
}

TEST(TtMinusUtSeconds, TakesTheLeapSecondsWhereTheTableHoldsAndTheModelElsewhere) {
  struct Row {
    const char* name;
    double utDays;
    double seconds;
    double within;
  };
  const Row rows[] = {
      {"1972: ten leap seconds", DaysOfYearStart(1972) + 0.5, 42.184, 1e-9},
      {"1990: 25", DaysOfYearStart(1990) + 0.5, 57.184, 1e-9},
      {"2017 on: 37", DaysOfYearStart(2017) + 0.5, 69.184, 1e-9},
      {"2026: still 37", DaysOfYearStart(2026) + 200, 69.184, 1e-9},
      {"1900: the model", DaysOfYearStart(1900), -2.79, 0.01},
      {"1700: the model", DaysOfYearStart(1700), 8.83, 0.01},
      // After the table its last value grows as the model does: about 1.6 s a year by 2100.
      {"2100: beyond the table", DaysOfYearStart(2100),
       69.184 + tavrel::sky::DeltaTModel(2100) - tavrel::sky::DeltaTModel(2027), 0.01},
  };
  // In the leap-second rows the expected value is 32.184 s, the fixed TT minus TAI, plus the
  // count: 32.184 + 37 = 69.184.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(tavrel::sky::TtMinusUtSeconds(row.utDays), row.seconds, row.within);
  }
}

}  // namespace

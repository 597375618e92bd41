#include "engine/altitude_sign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/almanac_run.h"
#include "engine/constants.h"
#include "engine/hour_scan.h"
#include "engine/tests/almanac_input.h"
#include "platform/arithmetic/degree.h"
#include "platform/arithmetic/extended_arithmetic.h"
#include "platform/arithmetic/float_fault.h"

namespace {

using engine::testing::Input;

constexpr double kBound = 0x1p-25;  // below it the sign test must leave a mark to the exact evaluation
constexpr long double kTwoPi = 6.283185307179586477L;
// A day's course of the sun as in March: right ascension and declination rising.
constexpr double kDayDeltaRA = 0.0172;
constexpr double kDayDeltaDec = 0.0069;

// The terms of the altitude function as a run forms them, and the sun's course over the day.
engine::HourScan ScanAt(int latitude, double zenith, double deltaRA = kDayDeltaRA,
                        double deltaDec = kDayDeltaDec) {
  engine::HourScan scan;
  const platform::SinCosPair ofLatitude = platform::SinCos(latitude * platform::kDegree);
  scan.SinLat = platform::Store(ofLatitude.Sin);
  scan.CosLat = platform::Store(ofLatitude.Cos);
  scan.HorizonCos = platform::Store(platform::Cos(zenith));
  scan.DeltaRA = deltaRA;
  scan.DeltaDec = deltaDec;
  return scan;
}

// Moves the scan's start so that mark `mark` lies at declination `dec` and an
// hour angle of `hourAngle` plus `turns` whole turns about where the mark's
// hour angles lie, to the last units of its stores; the sidereal angle and the
// right ascension share the hour angle within the ranges the sign test
// covers. Returns whether the mark could be placed so.
bool PlaceMark(engine::HourScan& scan, int mark, double dec, double hourAngle, int turns) {
  const long double fraction = mark / 24.0L;
  const long double untilMark = mark * engine::kHourStep - fraction * scan.DeltaRA;
  const long double placed = hourAngle + (turns + std::lround(untilMark / kTwoPi)) * kTwoPi;
  scan.RAStart = static_cast<double>(std::clamp(untilMark - placed, -7.9L, 7.9L));
  scan.SiderealAngle = static_cast<double>(placed - untilMark + scan.RAStart);
  scan.DecStart = static_cast<double>(dec - fraction * scan.DeltaDec);
  return std::fabs(scan.SiderealAngle) <= 7.9;
}

double ExactAltitude(const engine::HourScan& scan, int mark) {
  return engine::StoredAltitude(scan, engine::PointAt(scan, mark));
}

// The hour angle in [0, pi] nearest to where the altitude function takes `altitude`.
double HourAngleFor(const engine::HourScan& scan, double dec, long double altitude) {
  const long double cosine =
      (scan.HorizonCos + altitude - scan.SinLat * std::sin(static_cast<long double>(dec))) /
      (scan.CosLat * std::cos(static_cast<long double>(dec)));
  return static_cast<double>(std::acos(cosine));
}

int SignOf(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

enum class Expect { LeftToExact, Decided, Either };

// Checks the decision at a mark against the exact evaluation there; returns whether there was one.
bool ExpectRightDecision(const engine::HourScan& scan, int mark, Expect expect) {
  const double exact = ExactAltitude(scan, mark);
  const int sign = engine::ClearAltitudeSigns(scan)[mark];
  if (sign != 0) {
    EXPECT_EQ(sign, SignOf(exact)) << "mark " << mark << ", hour angle "
                                   << engine::PointAt(scan, mark).HourAngle << ", exact " << exact;
  }
  if (expect == Expect::LeftToExact) {
    EXPECT_EQ(sign, 0) << "mark " << mark << ", exact " << exact;
  }
  if (expect == Expect::Decided) {
    EXPECT_NE(sign, 0) << "mark " << mark << ", exact " << exact;
  }
  return sign != 0;
}

TEST(ClearAltitudeSigns, DecideOnlyAsTheExactEvaluationStores) {
  const double civil = platform::Store(96 * platform::kDegree);
  const double astronomical = platform::Store(108 * platform::kDegree);
  const struct {
    const char* name;
    int latitude;
    double zenith;
    double dec;
    long double altitude;  // the target; the mark's hour angle is solved for it
    int turns;             // whole turns added to that hour angle
    Expect expect;
  } rows[] = {
      {"on the horizon", 55, engine::kHorizonZenith, 0.004, 0, 0, Expect::LeftToExact},
      {"a trillionth above", 55, engine::kHorizonZenith, 0.004, 1e-12L, 0, Expect::LeftToExact},
      {"half the bound below", 55, engine::kHorizonZenith, -0.2, -kBound / 2, 0, Expect::LeftToExact},
      {"just inside the bound", 55, engine::kHorizonZenith, 0.3, kBound * (1 - 0x1p-10L), 0,
       Expect::LeftToExact},
      {"just beyond the bound", 55, engine::kHorizonZenith, 0.3, -kBound * (1 + 0x1p-10L), 0,
       Expect::Decided},
      {"twice the bound above", 55, engine::kHorizonZenith, 0.3, 2 * kBound, 0, Expect::Decided},
      {"twice the bound below", 55, engine::kHorizonZenith, -0.4, -2 * kBound, 0, Expect::Decided},
      {"well above", 0, engine::kHorizonZenith, 0.1, 0.3L, 0, Expect::Decided},
      {"well below", -33, engine::kHorizonZenith, 0.1, -0.3L, 0, Expect::Decided},
      {"on the horizon a turn on", 55, engine::kHorizonZenith, 0.004, 0, 1, Expect::LeftToExact},
      {"twice the bound a turn back", 60, engine::kHorizonZenith, 0.2, 2 * kBound, -1, Expect::Decided},
      {"just beyond the bound a turn back", 40, engine::kHorizonZenith, -0.2, kBound * (1 + 0x1p-10L), -1,
       Expect::Decided},
      {"near noon, the sun just up", 67, engine::kHorizonZenith, -0.41, 2 * kBound, 0, Expect::Decided},
      {"near midnight, the sun just down", 70, engine::kHorizonZenith, 0.33, -2 * kBound, 0, Expect::Decided},
      {"end of civil twilight", 48, civil, -0.1, -2 * kBound, 0, Expect::Decided},
      {"on the astronomical horizon", 48, astronomical, -0.1, 0, 0, Expect::LeftToExact},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    engine::HourScan scan = ScanAt(row.latitude, row.zenith);
    const double solved = HourAngleFor(scan, row.dec, row.altitude);
    ASSERT_FALSE(std::isnan(solved));
    for (const double sign : {1.0, -1.0}) {
      for (const int mark : {0, 1, 12, 24}) {
        SCOPED_TRACE(mark);
        ASSERT_TRUE(PlaceMark(scan, mark, row.dec, sign * solved, row.turns));
        ExpectRightDecision(scan, mark, row.expect);
      }
    }
  }
}

TEST(ClearAltitudeSigns, LeaveTheLastUnitsAroundTheHorizonToTheExactEvaluation) {
  // Mark 0 of a scan starting at right ascension 0 lies at the sidereal angle itself.
  engine::HourScan scan = ScanAt(55, engine::kHorizonZenith);
  scan.DecStart = 0.004;
  double hourAngle = HourAngleFor(scan, scan.DecStart, 0);
  for (int step = 0; step < 4; ++step) hourAngle = std::nextafter(hourAngle, 0.0);
  std::vector<int> signs;
  for (int step = 0; step < 9; ++step, hourAngle = std::nextafter(hourAngle, 4.0)) {
    SCOPED_TRACE(step);
    scan.SiderealAngle = hourAngle;
    ASSERT_EQ(engine::PointAt(scan, 0).HourAngle, hourAngle);
    ExpectRightDecision(scan, 0, Expect::LeftToExact);
    signs.push_back(SignOf(ExactAltitude(scan, 0)));
  }
  // The walk does cross the horizon: rising hour angles lower the sun.
  EXPECT_EQ(signs.front(), 1);
  EXPECT_EQ(signs.back(), -1);
}

TEST(ClearAltitudeSigns, LeaveADayBeyondTheCoveredCourseToTheExactEvaluation) {
  const struct {
    const char* name;
    double siderealAngle;
    double raStart;  // the two together put mark 0 at hour angle 0.5
    double decStart;
    double deltaRA;
    double deltaDec;
    Expect expect;
  } rows[] = {
      {"the largest covered course", 8, 7.5, 2, 1, 1, Expect::Decided},
      {"the smallest covered course", -7.5, -8, -2, -1, -1, Expect::Decided},
      {"sidereal angle beyond it", 8.5, 8, 0.1, kDayDeltaRA, kDayDeltaDec, Expect::LeftToExact},
      {"right ascension beyond it", -8, -8.5, 0.1, kDayDeltaRA, kDayDeltaDec, Expect::LeftToExact},
      {"declination beyond it", 1, 0.5, -2.1, kDayDeltaRA, kDayDeltaDec, Expect::LeftToExact},
      {"right ascension's change beyond it", 1, 0.5, 0.1, 1.1, kDayDeltaDec, Expect::LeftToExact},
      {"declination's change beyond it", 1, 0.5, 0.1, kDayDeltaRA, -1.1, Expect::LeftToExact},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // On the equator with the zenith at 120 degrees the sun is well above that horizon all day.
    engine::HourScan scan = ScanAt(0, platform::Store(120 * platform::kDegree), row.deltaRA, row.deltaDec);
    scan.SiderealAngle = row.siderealAngle;
    scan.RAStart = row.raStart;
    scan.DecStart = row.decStart;
    for (int mark = 0; mark < engine::kMarksOfTheScan; ++mark) ExpectRightDecision(scan, mark, row.expect);
  }
}

// Marks with altitudes spread over many orders of magnitude about the horizon,
// at latitudes, declinations, zeniths, courses of the day, marks and turns of every kind.
TEST(ClearAltitudeSigns, NeverDecideWronglyNearTheHorizon) {
  std::mt19937_64 random(20001);
  std::uniform_int_distribution<int> latitude(-89, 89);
  std::uniform_int_distribution<int> anyMark(0, engine::kMarksOfTheScan - 1);
  std::uniform_real_distribution<double> unit(0, 1);
  int decided = 0;
  int tried = 0;
  for (int i = 0; i < 100000; ++i) {
    const double zenith = platform::Store((90 + 20 * unit(random)) * platform::kDegree);
    engine::HourScan scan =
        ScanAt(latitude(random), zenith, 0.02 * unit(random), 0.016 * unit(random) - 0.008);
    const double dec = 0.9 * unit(random) - 0.45;
    const long double altitude = std::copysign(std::pow(10.0L, -18 + 16 * unit(random)), unit(random) - 0.5);
    const double solved = HourAngleFor(scan, dec, altitude);
    if (std::isnan(solved)) continue;
    const int mark = anyMark(random);
    const int turns = static_cast<int>(std::floor(3 * unit(random))) - 1;
    ASSERT_TRUE(PlaceMark(scan, mark, dec, unit(random) < 0.5 ? solved : -solved, turns));
    const double exact = ExactAltitude(scan, mark);
    const Expect expect = std::fabs(exact) < kBound / 2   ? Expect::LeftToExact
                          : std::fabs(exact) > 2 * kBound ? Expect::Decided
                                                          : Expect::Either;
    ++tried;
    if (ExpectRightDecision(scan, mark, expect)) ++decided;
    if (HasFailure()) break;
  }
  // Both sides of the bound were reached.
  EXPECT_GT(tried, 50000);
  EXPECT_GT(decided, tried / 4);
  EXPECT_LT(decided, tried * 3 / 4);
}

struct RunResult {
  std::vector<std::string> lines;
  engine::DayEvents events;
  std::string fault;
};

RunResult RunDay(const engine::AlmanacInput& input, engine::AlmanacOptions options, bool exactAtEveryMark) {
  RunResult result;
  options.Events = &result.events;
  options.ExactAtEveryMark = exactAtEveryMark;
  try {
    engine::RunAlmanac(input, result.lines, options);
  } catch (const platform::FloatFault& fault) {
    result.fault = fault.what();
  }
  return result;
}

void ExpectSameRun(const RunResult& fast, const RunResult& full) {
  EXPECT_EQ(fast.lines, full.lines);
  EXPECT_EQ(fast.fault, full.fault);
  EXPECT_EQ(fast.events.Summary, full.events.Summary);
  ASSERT_EQ(fast.events.Crossings.size(), full.events.Crossings.size());
  for (std::size_t i = 0; i < fast.events.Crossings.size(); ++i) {
    const engine::HorizonCrossing& a = fast.events.Crossings[i];
    const engine::HorizonCrossing& b = full.events.Crossings[i];
    EXPECT_EQ(a.Kind, b.Kind);
    EXPECT_EQ(a.Hour, b.Hour);
    EXPECT_EQ(a.Minute, b.Minute);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.Azimuth), std::bit_cast<std::uint64_t>(b.Azimuth));
  }
}

// The same run with every hour mark evaluated exactly.
void ExpectSameAsFullRun(const engine::AlmanacInput& input, const engine::AlmanacOptions& options = {}) {
  ExpectSameRun(RunDay(input, options, false), RunDay(input, options, true));
}

TEST(RunAlmanac, WithTheSignTestIsTheFullRun) {
  const struct {
    const char* name;
    engine::AlmanacInput input;
  } rows[] = {
      {"equinox at mid latitude", Input(55, 37, -3, 21, 3, 2000)},
      {"polar night", Input(69, 33, 3, 1, 1, 2000)},
      {"polar day", Input(69, 33, 3, 21, 6, 2000)},
      {"crossing and back within one hour", Input(71, 33, -3, 20, 11, 2000)},
      {"setting before rising", Input(69, 33, -3, 20, 5, 2000)},
      {"setting without rising", Input(85, 33, -3, 12, 9, 2000)},
      {"the half minute before midnight", Input(55, 64, -10, 21, 3, 2000)},
      {"a day of minutes at the polar circle", Input(67, 25, -2, 19, 12, 2000)},
      {"the pole at the equinox", Input(90, 0, 0, 20, 3, 2000)},
      {"far past", Input(55, 37, -3, 21, 6, -60000)},
      {"fault for a wild year", Input(55, 37, -3, 1, 1, 2000000)},
      {"fault for a wild past", Input(55, 37, -3, 1, 1, -400000)},
      {"extreme values", Input(2147483647, -2147483647 - 1, 2147483647, 2147483647, 2147483647, 2147483647)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectSameAsFullRun(row.input);
  }
}

TEST(RunAlmanac, WithTheSignTestIsTheFullRunOverTheGlobeAndTheYear) {
  const double zeniths[] = {engine::kHorizonZenith, platform::Store(96 * platform::kDegree),
                            platform::Store(108 * platform::kDegree)};
  for (int latitude = -90; latitude <= 90; latitude += 6) {
    for (int day = 1; day <= 366; day += 9) {
      for (const double zenith : zeniths) {
        SCOPED_TRACE(std::to_string(latitude) + " degrees, day " + std::to_string(day));
        ExpectSameAsFullRun(Input(latitude, 3 * latitude, latitude / 15, day, 1, 2000),
                            {.HorizonZenith = zenith});
        if (HasFailure()) return;
      }
    }
  }
}

TEST(RunAlmanac, WithTheSignTestIsTheFullRunAtRealPlaces) {
  const struct {
    const char* name;
    engine::AlmanacInput input;
  } rows[] = {
      {"a city at the equinox", Input(55, 37, -3, 21, 3, 2000)},
      {"a zone far from its place's meridian", Input(27, 85, -6, 1, 7, 2000)},
      {"just north of the polar circle at the solstice", Input(67, 25, -2, 21, 12, 2000)},
      {"the midnight sun's last night", Input(69, 18, -1, 25, 7, 2000)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectSameAsFullRun(row.input, {});
  }
}

// The zenith distances between which a day's highest (or lowest) hour mark
// passes the horizon: adjacent doubles, found by bisection on the full run.
std::pair<double, double> ZenithsWhereTheDayTurns(const engine::AlmanacInput& input, double low,
                                                  double high) {
  const auto summary = [&](double zenith) {
    return RunDay(input, {.HorizonZenith = zenith}, true).events.Summary;
  };
  const engine::DaySummary atLow = summary(low);
  auto lowBits = std::bit_cast<std::uint64_t>(low);
  auto highBits = std::bit_cast<std::uint64_t>(high);
  while (highBits - lowBits > 1) {
    const std::uint64_t middle = lowBits + (highBits - lowBits) / 2;
    (summary(std::bit_cast<double>(middle)) == atLow ? lowBits : highBits) = middle;
  }
  return {std::bit_cast<double>(lowBits), std::bit_cast<double>(highBits)};
}

TEST(RunAlmanac, WithTheSignTestIsTheFullRunWhereAMarkGrazesTheHorizon) {
  const struct {
    const char* name;
    engine::AlmanacInput input;
    double lowDegrees;  // zeniths on either side of the turn, degrees
    double highDegrees;
  } rows[] = {
      {"the last sunrise before the polar night", Input(67, 25, -2, 19, 12, 2000), 89, 92},
      {"the midnight sun just touching", Input(68, 25, -2, 21, 6, 2000), 86, 90},
      {"the pole at the equinox", Input(90, 0, 0, 20, 3, 2000), 89, 92},
      {"a white night just twilight at midnight", Input(60, 10, -1, 21, 6, 2000), 94, 99},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [below, above] =
        ZenithsWhereTheDayTurns(row.input, platform::Store(row.lowDegrees * platform::kDegree),
                                platform::Store(row.highDegrees * platform::kDegree));
    ASSERT_NE(RunDay(row.input, {.HorizonZenith = below}, true).events.Summary,
              RunDay(row.input, {.HorizonZenith = above}, true).events.Summary);
    // The turning mark within units in the last place, and within and beyond the bound, on both sides.
    for (const double distance : {0.0, 0x1p-52, kBound / 2, kBound, 2 * kBound, 1e-6}) {
      for (const double zenith : {below - distance, below, above, above + distance}) {
        SCOPED_TRACE(zenith);
        ExpectSameAsFullRun(row.input, {.HorizonZenith = zenith});
      }
    }
  }
}

// Each day of a series, with the sun's terms passed on from the day before,
// is the full run of that day: across the year, with a zone of a fraction of
// an hour, over the calendar's change and after a fault.
TEST(RunAlmanac, InASeriesOfDaysIsTheFullRunOfEachDay) {
  const struct {
    const char* name;
    engine::AlmanacInput first;
    int days;
  } rows[] = {
      {"a year at mid latitude", Input(55, 37, -3, 1, 1, 2000), 366},
      {"a zone far from its place's meridian", Input(27, 85, -6, 1, 6, 2000), 40},
      {"the polar night's end", Input(69, 33, 3, 1, 1, 2000), 40},
      {"over the change to the Gregorian calendar", Input(55, 37, -3, 25, 12, 1582), 14},
      {"a fault within the series", Input(55, 37, -3, 30, 11, 641429), 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    engine::NextDaySun series;
    engine::AlmanacInput input = row.first;
    for (int k = 0; k < row.days; ++k, ++input.Day.Value) {
      SCOPED_TRACE(input.Day.Value);
      ExpectSameRun(RunDay(input, {.Series = &series}, false), RunDay(input, {}, true));
      if (HasFailure()) return;
    }
  }
}

// A series that one caller passes from place to place and from horizon to
// horizon forms each run's own terms of its latitude and zenith: each run is
// the full run of its own day, place and horizon.
TEST(RunAlmanac, InASeriesTheLatitudeAndZenithAreEachRunsOwn) {
  const struct {
    const char* name;
    engine::AlmanacInput input;
    double zenith;
  } rows[] = {
      {"the first place", Input(52, 13, -1, 1, 3, 2026), engine::kHorizonZenith},
      {"the same place again", Input(52, 13, -1, 2, 3, 2026), engine::kHorizonZenith},
      {"another latitude", Input(-33, -70, 4, 3, 3, 2026), engine::kHorizonZenith},
      {"another zenith", Input(-33, -70, 4, 4, 3, 2026),
       static_cast<double>(engine::kCivilTwilightZenith * platform::kDegree)},
      {"the equator", Input(0, 0, 0, 5, 3, 2026), engine::kHorizonZenith},
  };
  engine::NextDaySun series;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const engine::AlmanacOptions options{.HorizonZenith = row.zenith};
    engine::AlmanacOptions inSeries = options;
    inSeries.Series = &series;
    ExpectSameRun(RunDay(row.input, inSeries, false), RunDay(row.input, options, true));
  }
}

}  // namespace

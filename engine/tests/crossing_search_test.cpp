#include "engine/crossing_search.h"

#include <gtest/gtest.h>

#include "engine/almanac_run.h"
#include "engine/constants.h"
#include "engine/tests/almanac_input.h"

namespace {

using engine::testing::Input;
using platform::Extended;
using platform::Store;

// The scan's course of the sun at `hours` since its start, evaluated as the scan evaluates a mark.
double CourseAltitude(const engine::HourScan& scan, Extended hours) {
  const double dec = Store(hours / 24 * scan.DeltaDec + scan.DecStart);
  const double hourAngle = Store(hours * Extended(engine::kHourStep) + scan.SiderealAngle -
                                 (hours / 24 * scan.DeltaRA + scan.RAStart));
  return engine::StoredAltitude(scan, {dec, hourAngle});
}

engine::HourScan ScanOf(const engine::AlmanacInput& input, engine::RealPlace place) {
  std::vector<std::string> lines;
  engine::DayEvents events;
  engine::RunAlmanac(input, lines, {.Events = &events, .Place = place, .CourseOnly = true});
  return events.Scan;
}

// Each crossing lies within its bound of the course's own: the course is on
// the crossing's two sides half a second before and after it.
TEST(CrossingSearch, EveryCrossingOfTheDayWithinItsBound) {
  const struct {
    const char* name;
    engine::RealPlace place;
    engine::AlmanacInput date;
    std::vector<engine::CrossingKind> kinds;
  } rows[] = {
      {"an ordinary day",
       {55.7558, 37.6173, -3},
       Input(0, 0, 0, 22, 12, 2026),
       {engine::CrossingKind::Rise, engine::CrossingKind::Set}},
      {"a 20-minute day within one hour of the scan",
       {69.65, 18.96, -1},
       Input(0, 0, 0, 27, 11, 2026),
       {engine::CrossingKind::Rise, engine::CrossingKind::Set}},
      {"a 24-minute night within one hour",
       {69.65, 18.96, -2},
       Input(0, 0, 0, 18, 5, 2026),
       {engine::CrossingKind::Set, engine::CrossingKind::Rise}},
      {"the south",
       {-77.85, 166.67, -13},
       Input(0, 0, 0, 20, 2, 2027),
       {engine::CrossingKind::Set, engine::CrossingKind::Rise}},
      {"polar night", {78.22, 15.65, -1}, Input(0, 0, 0, 21, 12, 2026), {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const engine::HourScan scan = ScanOf(row.date, row.place);
    const engine::CourseCrossings found = engine::CrossingsWithin(scan, 0, engine::kHoursOfTheScan);
    std::vector<engine::CrossingKind> kinds;
    for (const engine::TimedCrossing& crossing : found.Crossings) {
      kinds.push_back(crossing.Kind);
      const bool rise = crossing.Kind == engine::CrossingKind::Rise;
      EXPECT_EQ(CourseAltitude(scan, crossing.Hours - engine::kCrossingBoundHours) > 0, !rise)
          << crossing.Hours;
      EXPECT_EQ(CourseAltitude(scan, crossing.Hours + engine::kCrossingBoundHours) > 0, rise)
          << crossing.Hours;
    }
    EXPECT_EQ(kinds, row.kinds);
  }
}

// Two spans that meet take the side the first ended on, so a crossing at the
// joint counts in one of them only.
TEST(CrossingSearch, TheSideAtTheJointComesFromTheSpanBefore) {
  const engine::HourScan scan = ScanOf(Input(0, 0, 0, 22, 12, 2026), {55.7558, 37.6173, -3});
  const engine::CourseCrossings whole = engine::CrossingsWithin(scan, 0, 24);
  ASSERT_EQ(whole.Crossings.size(), 2u);
  const double joint = whole.Crossings[0].Hours;  // at the rising itself
  const engine::CourseCrossings before = engine::CrossingsWithin(scan, 0, joint);
  const engine::CourseCrossings after = engine::CrossingsWithin(scan, joint, 24, before.UpAtEnd);
  EXPECT_EQ(before.Crossings.size() + after.Crossings.size(), 2u);
}

}  // namespace

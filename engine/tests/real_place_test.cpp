/*
 * Checks runs of the almanac whose place is given as real numbers instead of the input's whole
 * ones. RunWith does a run and collects its lines and events in an Outcome. The tests then show
 * that whole values change nothing, that fractions shift the events by the expected minutes, and
 * that the transit hour agrees with times worked out separately.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/almanac_run.h"
#include "engine/tests/almanac_input.h"

namespace {

using engine::testing::Input;
using Lines = std::vector<std::string>;

struct Outcome {
  Lines lines;
  engine::DayEvents events;
};

// With std::nullopt the run takes the place from the input itself; otherwise the given place is
// used, and the callers pass zeros for the input's latitude, longitude and zone.
Outcome RunWith(const engine::AlmanacInput& input, std::optional<engine::RealPlace> place) {
  Outcome run;
  engine::RunAlmanac(input, run.lines, {.Events = &run.events, .Place = place});
  return run;
}

TEST(RealPlace, WholeValuesGiveTheBitsOfTheInputsOwnRun) {
  const struct {
    const char* name;
    engine::AlmanacInput input;
  } rows[] = {
      {"equinox", Input(55, 37, -3, 21, 3, 2000)},
      {"west and south", Input(-34, -71, 4, 22, 6, 2026)},
      {"the last half minute", Input(55, 64, -10, 21, 3, 2000)},
      {"polar day", Input(69, 33, 3, 21, 6, 2000)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome own = RunWith(row.input, std::nullopt);
    const Outcome real =
        RunWith(Input(0, 0, 0, row.input.Day.Value, row.input.Month.Value, row.input.Year.Value),
                engine::RealPlace{static_cast<double>(row.input.Latitude.Value),
                                  static_cast<double>(row.input.Longitude.Value),
                                  static_cast<double>(row.input.Zone.Value)});
    // The first line is left out, so the runs must agree from the second line on. Each run must
    // have written at least one line for begin() + 1 to be valid.
    EXPECT_EQ(Lines(own.lines.begin() + 1, own.lines.end()), Lines(real.lines.begin() + 1, real.lines.end()));
    // Stops the test on a mismatch, because the loop below indexes both lists by the size of the
    // first.
    ASSERT_EQ(own.events.Crossings.size(), real.events.Crossings.size());
    for (std::size_t k = 0; k < own.events.Crossings.size(); ++k) {
      // Compared without tolerance: the text shows tenths of a degree and would hide a difference
      // in the last bits.
      EXPECT_EQ(own.events.Crossings[k].Azimuth, real.events.Crossings[k].Azimuth);
    }
    EXPECT_EQ(own.events.TransitHour, real.events.TransitHour);
  }
}

TEST(RealPlace, FractionsMoveTheEvents) {
  const struct {
    const char* name;
    engine::RealPlace place;
    Lines body;
  } rows[] = {
      // 0.6173 degrees of longitude further east: 2.5 minutes earlier than at 37 degrees (6:31, 18:48).
      {"Moscow's longitude",
       {55.7558, 37.6173, -3},
       {"Восход солнца в  6:29, азимут 88.2", "Заход солнца в 18:46, азимут 272.2", ""}},
      // Kolkata at +05:30, 5.9 degrees east of its zone's meridian: 23 minutes before 6 and 18 o'clock.
      {"half-hour zone",
       {22.5333, 88.3667, -5.5},
       {"Восход солнца в  5:40, азимут 89.4", "Заход солнца в 17:48, азимут 270.9", ""}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome run = RunWith(Input(0, 0, 0, 21, 3, 2000), row.place);
    EXPECT_EQ(Lines(run.lines.begin() + 1, run.lines.end()), row.body);
  }
}

TEST(RealPlace, TransitIsWhenTheSunCrossesTheMeridian) {
  const struct {
    const char* name;
    engine::AlmanacInput input;
    double hour;  // of the transit, from the scan's start
  } rows[] = {
      // Equation of time -3.2 minutes on 1 January 2000: the sun crosses the meridian at 12:03 universal
      // time.
      {"Greenwich in January", Input(0, 0, 0, 1, 1, 2000), 12 + 3.3 / 60},
      // Rising 6:31, setting 18:48.
      {"equinox", Input(55, 37, -3, 21, 3, 2000), 12 + 39.5 / 60},
      // Mean noon at 180 degrees east is 0:00 universal time, 14:00 at +14; equation of time +16.4 minutes.
      {"far from its zone's meridian", Input(0, 180, -14, 1, 11, 2026), 14 - 16.4 / 60},
  };
  // The equinox row expects the middle of its rising and setting: 6:31 and 18:48 add up to 25:19,
  // half of which is 12:39.5.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The hours are compared to within 0.6 of a minute, or 36 seconds, since the expected values
    // are themselves rounded to tenths of a minute.
    EXPECT_NEAR(RunWith(row.input, std::nullopt).events.TransitHour, row.hour, 0.6 / 60);
  }
}

}  // namespace

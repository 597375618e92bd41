/*
 * Runs whole days through RunAlmanac and compares the lines it appends with expected texts. One
 * table of days serves two tests: the first checks the printed block, the second rebuilds the same
 * block from the recorded event values. The others cover the horizon option, the header, dates
 * past a month's end, appending to a filled list, and what is left in the list and the events
 * after a FloatFault.
 */
#include "engine/almanac_run.h"

#include <gtest/gtest.h>

#include "engine/constants.h"
#include "engine/event_text.h"
#include "engine/tests/almanac_input.h"
#include "platform/arithmetic/degree.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace {

using engine::testing::Input;
using Lines = std::vector<std::string>;

// Runs with the default options into an empty list, so the result is exactly one block, header
// first.
Lines RunBlock(const engine::AlmanacInput& input) {
  Lines lines;
  engine::RunAlmanac(input, lines);
  return lines;
}

struct RunCase {
  const char* name;
  engine::AlmanacInput input;
  Lines body;  // the lines after the header
};

// Each body ends with the empty line that closes a block. Blanks count: minutes are padded to two
// places and azimuths to four, as in " 6: 0" and " 7.4". The zone is what is added to local time
// to give universal time, so -3 belongs to a clock three hours ahead: at 37 degrees east the sun
// is highest near 9:39 universal time, which fits the middle of 6:31 and 18:48.
const RunCase kRunCases[] = {
    {"equinox at mid latitude",
     Input(55, 37, -3, 21, 3, 2000),
     {"Восход солнца в  6:31, азимут 88.2", "Заход солнца в 18:48, азимут 272.1", ""}},
    {"equator, azimuth with three digits",
     Input(0, 0, 0, 1, 1, 2000),
     {"Восход солнца в  6: 0, азимут 113.0", "Заход солнца в 18: 7, азимут 247.0", ""}},
    {"polar night", Input(69, 33, 3, 1, 1, 2000), {"Солнце заходит весь день ", ""}},
    {"polar day", Input(69, 33, 3, 21, 6, 2000), {"Солнце восходит весь день ", ""}},
    {"crossing and back within one hour is missed",
     Input(71, 33, -3, 20, 11, 2000),
     {"Солнце заходит весь день ", ""}},
    {"rising without setting",
     Input(69, 33, -3, 19, 5, 2000),
     {"Восход солнца в  1:31, азимут 10.8", "В этот день солнце не заходит ", ""}},
    {"setting before rising, padded azimuth",
     Input(69, 33, -3, 20, 5, 2000),
     {"Заход солнца в  0:12, азимут 352.4", "Восход солнца в  1:16, азимут  7.4", ""}},
    {"setting without rising",
     Input(85, 33, -3, 12, 9, 2000),
     {"Заход солнца в 23:18, азимут 338.5", "В этот день солнце не восходит ", ""}},
    {"last half minute prints as hour 24",
     Input(55, 64, -10, 21, 3, 2000),
     {"Восход солнца в 11:44, азимут 88.3", "Заход солнца в 24: 0, азимут 272.1", ""}},
};

TEST(RunAlmanac, AppendsTheBlockOfTheDay) {
  for (const auto& row : kRunCases) {
    SCOPED_TRACE(row.name);
    const Lines lines = RunBlock(row.input);
    // Must stop the test on an empty list, since begin() + 1 below would then be out of range.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), row.body);
  }
}

TEST(RunAlmanac, RecordsEachEventAndTheSummaryWithItsLine) {
  for (const auto& row : kRunCases) {
    SCOPED_TRACE(row.name);
    engine::DayEvents events;
    Lines lines;
    engine::RunAlmanac(row.input, lines, {.Events = &events});
    // Asking for the events must not change the printed lines.
    EXPECT_EQ(lines, RunBlock(row.input));

    // Rebuilds the body in printing order: crossings, then the summary if there is one, then the
    // closing empty line.
    Lines fromValues;
    for (const auto& event : events.Crossings) fromValues.push_back(engine::EventLineOf(event));
    if (events.Summary != engine::DaySummary::None)
      fromValues.emplace_back(engine::SummaryText(events.Summary));
    fromValues.emplace_back();
    EXPECT_EQ(fromValues, row.body);
  }
}

// A zenith distance above 90 degrees lowers the horizon, so the sun crosses it earlier in the
// morning and later in the evening: at 96 degrees the equinox gives 5:55 and 19:24 instead of 6:31
// and 18:48, 36 minutes on each side.
TEST(RunAlmanac, LargerZenithFindsTheEndsOfTwilight) {
  // HorizonZenith is in radians and a double, hence the scaling and the rounding by Store.
  const double civil = platform::Store(96 * platform::Extended(platform::kDegree));
  const double astronomical = platform::Store(108 * platform::Extended(platform::kDegree));
  const struct {
    const char* name;
    engine::AlmanacInput input;
    double zenith;
    Lines body;
  } rows[] = {
      // Worked by hand from the formulas, see the command-line tests: HorizonCos = cos 96 deg = -0.104528463;
      // the altitude function changes sign in hours 5 and 19 (E = 0.922047 and 0.403132).
      {"civil twilight at the equinox",
       Input(55, 37, -3, 21, 3, 2000),
       civil,
       {"Восход солнца в  5:55, азимут 80.8", "Заход солнца в 19:24, азимут 279.6", ""}},
      {"the default horizon given explicitly",
       Input(55, 37, -3, 21, 3, 2000),
       engine::kHorizonZenith,
       {"Восход солнца в  6:31, азимут 88.2", "Заход солнца в 18:48, азимут 272.1", ""}},
      {"white night: never as dark as astronomical night",
       Input(55, 37, -3, 21, 6, 2000),
       astronomical,
       {"Солнце восходит весь день ", ""}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Lines lines;
    engine::RunAlmanac(row.input, lines, {.HorizonZenith = row.zenith});
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), row.body);
  }
}

// Only the texts are replaced; the values stay 0 and 31. An empty text leaves two blanks in a row
// after the colon.
TEST(RunAlmanac, HeaderShowsTheFieldTextsNotTheValues) {
  engine::AlmanacInput input = Input(0, 37, -3, 31, 4, 2000);
  input.Latitude.Text = "";
  input.Day.Text = "$1F";
  EXPECT_EQ(RunBlock(input).front(), "Широта:  Долгота: 37 Зона: -3 Дата: $1F/4/2000");
}

// The header repeats the date as given, 31/4, while the computed lines equal those of 1 May.
TEST(RunAlmanac, DayPastTheMonthsEndIsTheNextDay) {
  Lines april31 = RunBlock(Input(55, 37, -3, 31, 4, 2000));
  Lines may1 = RunBlock(Input(55, 37, -3, 1, 5, 2000));
  EXPECT_EQ(april31.front(), "Широта: 55 Долгота: 37 Зона: -3 Дата: 31/4/2000");
  EXPECT_EQ(Lines(april31.begin() + 1, april31.end()), Lines(may1.begin() + 1, may1.end()));
}

TEST(RunAlmanac, AppendsWithoutEmptyingTheList) {
  Lines lines = {"kept"};
  engine::RunAlmanac(Input(55, 37, -3, 21, 3, 2000), lines);
  engine::RunAlmanac(Input(55, 37, -3, 21, 3, 2000), lines);
  // One kept line plus two blocks of four: header, rise, set and the empty line.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "kept");
  EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 5), Lines(lines.begin() + 5, lines.end()));
}

// This year faults before a crossing is recorded, so the caller's record must show neither a
// crossing nor a summary.
TEST(RunAlmanac, FaultLeavesTheEventsBeforeItAndNoSummary) {
  engine::DayEvents events;
  Lines lines;
  EXPECT_THROW(engine::RunAlmanac(Input(55, 37, -3, 1, 1, 2000000), lines, {.Events = &events}),
               platform::FloatFault);
  EXPECT_TRUE(events.Crossings.empty());
  EXPECT_EQ(events.Summary, engine::DaySummary::None);
}

// The list is declared outside the try block, so what was appended before the throw can be
// examined afterwards. Both a far past and a far future year are tried.
TEST(RunAlmanac, FaultLeavesTheHeaderInTheList) {
  for (const int year : {-400000, 2000000}) {
    SCOPED_TRACE(year);
    Lines lines;
    try {
      engine::RunAlmanac(Input(55, 37, -3, 1, 1, year), lines);
      FAIL() << "no fault";
    } catch (const platform::FloatFault& fault) {
      // The catch, unlike EXPECT_THROW, gives access to the message.
      EXPECT_STREQ(fault.what(), platform::kInvalidOperation);
    }
    EXPECT_EQ(lines, Lines{"Широта: 55 Долгота: 37 Зона: -3 Дата: 1/1/" + std::to_string(year)});
  }
}

// Either outcome passes: a finished block, known by its empty last line, or a FloatFault with at
// least one line already in the list. An exception of another type fails the test. The inputs
// include day 0, day 400, month 13, latitude 95 and the limits of a 32-bit integer.
TEST(RunAlmanac, WildValuesEndInABlockOrAFault) {
  // The smallest value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int,
  // even with a minus before it.
  const engine::AlmanacInput wild[] = {
      Input(55, 37, -3, 0, 1, 2000),
      Input(55, 37, -3, 400, 1, 2000),
      Input(55, 37, -3, 1, 13, 2000),
      Input(55, 37, 1000, 1, 1, 2000),
      Input(95, 37, -3, 1, 1, 1500),
      Input(2147483647, -2147483647 - 1, 2147483647, 2147483647, 2147483647, 2147483647),
      Input(-2147483647 - 1, 2147483647, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1),
  };
  for (const auto& input : wild) {
    Lines lines;
    try {
      engine::RunAlmanac(input, lines);
      EXPECT_EQ(lines.back(), "");
    } catch (const platform::FloatFault&) {
      EXPECT_FALSE(lines.empty());
    }
  }
}

}  // namespace

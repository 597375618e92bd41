/*
 * Draws daylight charts from hand-made days and checks the parsed SVG: its filled stretches, the
 * corners of its lines and its labels. The tests build ChartDay values, let DaylightChartSvg draw
 * them and read the elements back by name or id. Where positions matter, PlotOf recovers the
 * plot's box from the drawing itself and turns minutes and day indexes into px, so the expected
 * values don't depend on the chart's margins. PlotOf must be given the number of days drawn, or
 * its column edges and centres are wrong.
 */
#include "almanac/chart/daylight_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "almanac/chart/tests/chart_test_days.h"
#include "almanac/chart/tests/crossing_direction.h"

namespace {

using tavrel::ChartDay;
using tavrel::DaylightChart;
using tavrel::GregorianDate;
using tavrel::testing::XmlElement;
using Spans = std::vector<std::pair<int, int>>;  // (from, to) minutes

// The ids of the bands' paths. The tests below index ChartDay::Bands in the same order: 0 is the
// day, 1 civil and 2 nautical twilight.
const char* const kBandIds[] = {"day", "civil", "nautical", "astronomical"};

using tavrel::testing::ChartOf;
using tavrel::testing::PathOf;
using tavrel::testing::PlotBox;
using tavrel::testing::PlotOf;
using tavrel::testing::RegularDay;
using tavrel::testing::RiseAndSet;

// Fatal gtest assertions need a function returning void, so malformed XML is recorded with EXPECT
// and an empty element returned, on which the caller's own checks then run.
XmlElement Parsed(const DaylightChart& chart) {
  const auto svg = tavrel::testing::ParseXml(tavrel::DaylightChartSvg(chart));
  EXPECT_TRUE(svg.has_value()) << "not well-formed";
  return svg.value_or(XmlElement{});
}

// A year of a place at 60 degrees north, roughly, with the clocks an hour on in summer.
DaylightChart YearChart() {
  std::vector<ChartDay> days;
  GregorianDate date{1, 1, 2026};
  // 2026 has 365 days, so the 366th is 1 January 2027; the title and subtitle tests rely on the
  // range ending there.
  for (int k = 0; k < 366; ++k) {
    // The cosine peaks near k = 355, 22 December, where half a day is 360 - 180 = 180 minutes;
    // near k = 172 it is about 540, a day of some 18 hours.
    const int halfDay = static_cast<int>(360 - 180 * std::cos(2 * M_PI * (k + 10) / 365.25));
    const bool summer = k >= 88 && k < 298;
    const int noon = 720 + (summer ? 60 : 0);
    // Rise and set move by the same 60 minutes as the offset, so noon jumps from 720 to 780 at k =
    // 88 and back at k = 298.
    days.push_back(RegularDay(date, noon - halfDay, noon + halfDay, summer ? 120 : 60));
    date = tavrel::NextDay(date);
  }
  return ChartOf(days);
}

TEST(DaylightChart, IsAnSvg11DocumentThatScales) {
  const struct {
    const char* name;
    int width;
    int height;
    std::string viewBox;
  } rows[] = {
      {"the default size", tavrel::kDefaultChartWidth, tavrel::kDefaultChartHeight, "0 0 900 450"},
      {"a size asked for", 1200, 600, "0 0 1200 600"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DaylightChart chart = YearChart();
    chart.Width = row.width;
    chart.Height = row.height;
    const XmlElement svg = Parsed(chart);
    EXPECT_EQ(svg.Name, "svg");
    EXPECT_EQ(svg.Namespace, "http://www.w3.org/2000/svg");
    EXPECT_EQ(svg.Attribute("version"), "1.1");
    EXPECT_EQ(svg.Attribute("viewBox"), row.viewBox);
    EXPECT_EQ(svg.Attribute("width"), std::to_string(row.width));
    EXPECT_EQ(svg.Attribute("height"), std::to_string(row.height));
    // The plot must lie strictly inside the page, with a margin left on all four sides at both
    // sizes.
    const PlotBox plot = PlotOf(svg, chart.Days.size());
    EXPECT_GT(plot.X, 0);
    EXPECT_GT(plot.Y, 0);
    EXPECT_LT(plot.X + plot.Width, row.width);
    EXPECT_LT(plot.Y + plot.Height, row.height);
  }
}

TEST(DaylightChart, AYearIsOnePathABandAndSmall) {
  const std::string text = tavrel::DaylightChartSvg(YearChart());
  EXPECT_LT(text.size(), 100'000u);
  const XmlElement svg = tavrel::testing::ParseXml(text).value();
  const auto paths = tavrel::testing::ElementsNamed(svg, "path");
  // With a path for each day's column, 366 days would need hundreds; the limit holds only while a
  // band's days share one path.
  EXPECT_LT(paths.size(), 20u);
  for (const char* id : kBandIds) {
    SCOPED_TRACE(id);
    EXPECT_EQ(std::count_if(paths.begin(), paths.end(),
                            [&](const XmlElement* p) { return p->Attribute("id") == id; }),
              1);
  }
}

TEST(DaylightChart, EachDaysColumnIsFilledFromItsCrossingToTheNext) {
  // RegularDay fills in the date and the other fields; the bands under test are then overwritten,
  // here and in the days below.
  ChartDay wrap = RegularDay({3, 6, 2026}, 0, 0);
  // A first crossing that is a set means the sun was already up at midnight, so the column is
  // filled from 0 to 40 and again from 90 to 1440.
  wrap.Bands[0] = {{{40, kSet}, {90, kRise}}};
  // Without crossings the flag alone decides: true fills the whole column, false leaves it empty.
  wrap.Bands[1] = {{}, true};
  ChartDay grazing = RegularDay({4, 6, 2026}, 0, 0);
  grazing.Bands[0] = {{{300, kRise}, {400, kSet}, {1300, kRise}, {1350, kSet}}};
  // The last rise, at 1250, has no set after it, so its stretch runs on to 1440.
  grazing.Bands[1] = {{{250, kRise}, {450, kSet}, {1250, kRise}}};
  ChartDay polarDay = RegularDay({5, 6, 2026}, 0, 0);
  for (auto& band : polarDay.Bands) band = {{}, true};
  ChartDay skipsAnHour = RegularDay({7, 6, 2026}, 360, 1080);
  // The skipped hour is cut out of every band that spans it: 360 to 1080 becomes 360 to 600 and
  // 660 to 1080.
  skipsAnHour.MissingClock = {{600, 660}};
  ChartDay polarNight = RegularDay({6, 6, 2026}, 0, 0);
  polarNight.Bands[0] = {{}, false};
  polarNight.Bands[1] = RiseAndSet(600, 700);
  const struct {
    const char* name;
    ChartDay day;
    Spans daySpans;    // the day band's
    Spans civilSpans;  // the civil band's
  } rows[] = {
      {"a regular day", RegularDay({1, 6, 2026}, 360, 1080), {{360, 1080}}, {{330, 1110}}},
      {"the clocks on an hour: a step",
       RegularDay({2, 6, 2026}, 420, 1140, 120),
       {{420, 1140}},
       {{390, 1170}}},
      {"the day band wraps past midnight", wrap, {{0, 40}, {90, 1440}}, {{0, 1440}}},
      {"a grazing sun is up twice", grazing, {{300, 400}, {1300, 1350}}, {{250, 450}, {1250, 1440}}},
      {"a polar day: the full column", polarDay, {{0, 1440}}, {{0, 1440}}},
      {"a polar night: no day, a little twilight", polarNight, {}, {{600, 700}}},
      {"an hour skipped within the day: nothing in it",
       skipsAnHour,
       {{360, 600}, {660, 1080}},
       {{330, 600}, {660, 1110}}},
  };
  std::vector<ChartDay> days;
  // All rows are drawn as neighbouring columns of one chart, so row k is column k and a column
  // also has to come out right beside very different ones.
  for (const auto& row : rows) days.push_back(row.day);
  const DaylightChart chart = ChartOf(days);
  const XmlElement svg = Parsed(chart);
  const PlotBox plot = PlotOf(svg, days.size());
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    SCOPED_TRACE(rows[k].name);
    const std::pair<const char*, Spans> bands[] = {{"day", rows[k].daySpans}, {"civil", rows[k].civilSpans}};
    for (const auto& [id, spans] : bands) {
      SCOPED_TRACE(id);
      std::vector<std::pair<double, double>> expected;
      // SVG's y grows downwards, so the later minute is the top of a stretch and comes first in
      // the pair.
      for (const auto& [from, to] : spans) expected.push_back({plot.Level(to), plot.Level(from)});
      // CoveredAt lists stretches from the top, which is latest first. For the wrapping day, 90 to
      // 1440 comes before 0 to 40.
      std::sort(expected.begin(), expected.end());
      // Measured at the column's centre, away from the vertical edges where neighbouring columns
      // meet.
      const auto covered = tavrel::testing::CoveredAt(PathOf(svg, id), plot.Centre(k));
      ASSERT_EQ(covered.size(), expected.size());
      for (std::size_t s = 0; s < covered.size(); ++s) {
        EXPECT_NEAR(covered[s].first, expected[s].first, 1.0);
        EXPECT_NEAR(covered[s].second, expected[s].second, 1.0);
      }
    }
  }
}

TEST(DaylightChart, NoonStepsWhereTheClocksChange) {
  std::vector<ChartDay> days;
  GregorianDate date{26, 3, 2026};
  for (int k = 0; k < 6; ++k) {
    const int offset = k < 3 ? 60 : 120;
    // The offset moves rise and set together, which makes the jump at k = 3; the added k lets the
    // set drift a minute a day.
    days.push_back(RegularDay(date, 400 + offset, 1000 + offset + k, offset));
    date = tavrel::NextDay(date);
  }
  const XmlElement svg = Parsed(ChartOf(days));
  const PlotBox plot = PlotOf(svg, days.size());
  const auto subpaths = tavrel::testing::SubpathsOf(PathOf(svg, "noon"));
  ASSERT_EQ(subpaths.size(), 1u);
  const auto& points = subpaths[0];
  // From the first column's left edge to the last one's right edge.
  std::vector<std::pair<double, double>> expected = {{plot.Edge(0), plot.Level(*days[0].NoonMinutes)}};
  for (std::size_t k = 0; k < days.size(); ++k) {
    // The line runs level to the edge between days 2 and 3, then jumps there. With six centres,
    // two ends and these two corners, ten points are expected.
    if (k == 3) {
      expected.push_back({plot.Edge(3), plot.Level(*days[2].NoonMinutes)});
      expected.push_back({plot.Edge(3), plot.Level(*days[3].NoonMinutes)});
    }
    expected.push_back({plot.Centre(k), plot.Level(*days[k].NoonMinutes)});
  }
  expected.push_back({plot.Edge(days.size()), plot.Level(*days.back().NoonMinutes)});
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(points[k].first, expected[k].first, 0.1);
    EXPECT_NEAR(points[k].second, expected[k].second, 0.1);
  }
}

// The step of the noon line at the change is left out where it would run
// through the clock hour the day of the change skipped.
TEST(DaylightChart, NoonStepsOverAnHourTheClocksSkipped) {
  using Levels = std::vector<std::vector<double>>;  // minutes, of each subpath's corners on the step
  const struct {
    const char* name;
    int noonBefore;  // minutes, an hour behind on the days before the change
    std::vector<tavrel::ClockSpan> skipped;
    Levels step;
  } rows[] = {
      {"a skipped hour at night leaves the step whole", 700, {{120, 180}}, {{700, 760}}},
      {"the noon before in the skipped hour: the step begins where it ends",
       700,
       {{660, 720}},
       {{700}, {720, 760}}},
      {"the skipped hour inside the step: a break in it", 640, {{660, 720}}, {{640, 660}, {720, 760}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<ChartDay> days;
    for (int k = 0; k < 4; ++k) {
      // After the change noon is at 760. Before it, 700 gives a shift of 0 and 640 a shift of -60;
      // the latter makes a step of 120 minutes, long enough to hold a whole skipped hour.
      const int shift = k < 2 ? row.noonBefore - 700 : 60;
      days.push_back(RegularDay({1 + k, 10, 1931}, 400 + shift, 1000 + shift, k < 2 ? -240 : -180));
    }
    // Day 2 is the first on the new offset, and the step lies on its left edge.
    days[2].MissingClock = row.skipped;
    const XmlElement svg = Parsed(ChartOf(days));
    const PlotBox plot = PlotOf(svg, days.size());
    Levels step;
    for (const auto& subpath : tavrel::testing::SubpathsOf(PathOf(svg, "noon"))) {
      std::vector<double> levels;
      for (const auto& [x, y] : subpath) {
        // An x rounded to a tenth of a px is at most 0.05 off, so 0.06 picks just the corners on
        // the step's edge. Their y is turned back into minutes, 0 at the plot's bottom and 1440 at
        // its top.
        if (std::abs(x - plot.Edge(2)) < 0.06)
          levels.push_back((plot.Y + plot.Height - y) * 1440 / plot.Height);
      }
      // Subpaths that never touch the edge are left out, while one that merely ends there counts:
      // in the second row the line stops at 700 and a new subpath starts at 720.
      if (!levels.empty()) step.push_back(levels);
    }
    ASSERT_EQ(step.size(), row.step.size());
    for (std::size_t k = 0; k < step.size(); ++k) {
      ASSERT_EQ(step[k].size(), row.step[k].size()) << "subpath " << k;
      for (std::size_t c = 0; c < step[k].size(); ++c) EXPECT_NEAR(step[k][c], row.step[k][c], 0.5);
    }
  }
}

TEST(DaylightChart, NoonBreaksOnADayWithoutTransit) {
  std::vector<ChartDay> days;
  for (int k = 1; k <= 5; ++k) days.push_back(RegularDay({k, 3, 2026}, 400, 1000));
  // Day 2 has no noon, so the first part covers days 0 and 1 and ends at edge 2, and the second
  // starts at edge 3.
  days[2].NoonMinutes.reset();
  const XmlElement svg = Parsed(ChartOf(days));
  const PlotBox plot = PlotOf(svg, days.size());
  const auto subpaths = tavrel::testing::SubpathsOf(PathOf(svg, "noon"));
  ASSERT_EQ(subpaths.size(), 2u);
  // Each part across its days' whole columns: edge, centres, edge.
  EXPECT_EQ(subpaths[0].size(), 4u);
  EXPECT_NEAR(subpaths[0].back().first, plot.Edge(2), 0.1);
  EXPECT_NEAR(subpaths[1].front().first, plot.Edge(3), 0.1);
  EXPECT_NEAR(subpaths[1].back().first, plot.Edge(5), 0.1);
}

TEST(DaylightChart, ABandTheSunNeverReachesHasNoPath) {
  ChartDay night = RegularDay({1, 1, 2026}, 0, 0);
  night.Bands[0] = {{}, false};
  night.Bands[1] = {{}, false};
  night.Bands[2] = RiseAndSet(600, 700);
  const XmlElement svg = Parsed(ChartOf({night, night}));
  // A band without any span must have no path element at all, not one with empty data.
  EXPECT_EQ(tavrel::testing::ElementWithId(svg, "day"), nullptr);
  EXPECT_EQ(tavrel::testing::ElementWithId(svg, "civil"), nullptr);
  EXPECT_NE(tavrel::testing::ElementWithId(svg, "nautical"), nullptr);
}

bool HasText(const XmlElement& svg, const std::string& text) {
  const auto texts = tavrel::testing::TextsOf(svg);
  // The whole text must be equal, so "2026" is found only as a label of its own, not inside the
  // subtitle.
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(DaylightChart, NamesThePlaceTheRangeAndTheAxes) {
  DaylightChart year = YearChart();
  // Index 355 counts from 1 January as 0, which makes it 22 December.
  year.Today = 355;
  const XmlElement svg = Parsed(year);
  for (const char* text :
       {"Daylight at 69.65° N, 18.96° E, Europe/Oslo",
        "1 Jan 2026 – 1 Jan 2027, local clock time (UTC+01:00 and UTC+02:00)", "Jan", "Jun", "Dec", "2026",
        "00:00", "12:00", "24:00", "Today 22 Dec", "Day", "Civil twilight", "Nautical twilight",
        "Astronomical twilight", "Night", "Solar noon"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(HasText(svg, text));
  }
  const auto title = tavrel::testing::ElementsNamed(svg, "title");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0]->Text, "Daylight at 69.65° N, 18.96° E, Europe/Oslo, 1 Jan 2026 – 1 Jan 2027");
}

std::vector<ChartDay> DaysFrom(GregorianDate date, int count) {
  std::vector<ChartDay> days;
  for (int k = 0; k < count; ++k) {
    // Every day has the same times and offset, so the subtitle names a single UTC offset.
    days.push_back(RegularDay(date, 540, 900));
    date = tavrel::NextDay(date);
  }
  return days;
}

TEST(DaylightChart, AShortRangeAcrossANewYearNumbersItsDays) {
  const XmlElement svg = Parsed(ChartOf(DaysFrom({25, 12, 2026}, 14)));
  for (const char* text : {"25 Dec 2026 – 7 Jan 2027, local clock time (UTC+01:00)", "Dec 2026", "Jan 2027",
                           "25", "31", "1", "7"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(HasText(svg, text));
  }
}

TEST(DaylightChart, ARangeOfYearsNamesTheYearsInsteadOfTheMonths) {
  // The years 2000 to 2009 hold 3653 days, three of them leap years, so 3660 days reach 7 January
  // 2010 and include that new year's line.
  const XmlElement svg = Parsed(ChartOf(DaysFrom({1, 1, 2000}, 3660)));
  for (const char* year : {"2000", "2005", "2009"}) EXPECT_TRUE(HasText(svg, year)) << year;
  EXPECT_FALSE(HasText(svg, "Jun"));
  // Each grid line is a subpath of its own, so counting subpaths counts lines.
  const auto grid = tavrel::testing::SubpathsOf(PathOf(svg, "grid"));
  EXPECT_EQ(grid.size(), 7u + 10u) << "seven hour lines and one for each new year from 2001 to 2010";
}

TEST(DaylightChart, DayNumbersKeepApart) {
  // 14 and 31 days stay within December; 45 and 62 run into January, where a 31 may be followed
  // closely by a 1.
  for (const int count : {14, 31, 45, 62}) {
    SCOPED_TRACE(count);
    const XmlElement svg = Parsed(ChartOf(DaysFrom({1, 12, 2026}, count)));
    std::vector<double> xs;
    for (const XmlElement* text : tavrel::testing::ElementsNamed(svg, "text")) {
      // Keeps one- and two-digit labels only: the hours have a colon and the years four digits.
      if (!text->Text.empty() && text->Text.find_first_not_of("0123456789") == std::string::npos &&
          text->Text.size() <= 2)
        xs.push_back(std::stod(text->Attribute("x")));
    }
    // Without enough numbers the loop below would pass having compared nothing.
    ASSERT_GE(xs.size(), 5u);
    for (std::size_t k = 1; k < xs.size(); ++k) EXPECT_GE(xs[k] - xs[k - 1], 14.0) << "at " << xs[k];
  }
}

TEST(DaylightChart, EscapesTheZoneText) {
  DaylightChart chart = ChartOf({RegularDay({1, 1, 2026}, 540, 900), RegularDay({2, 1, 2026}, 540, 900)});
  chart.Zone = "<A&B>\"";
  const XmlElement svg = Parsed(chart);
  // The parser undoes one level of escaping, so an exact match shows that the characters were
  // escaped once, neither left raw nor escaped twice.
  EXPECT_TRUE(HasText(svg, "Daylight at 69.65° N, 18.96° E, <A&B>\""));
}

}  // namespace

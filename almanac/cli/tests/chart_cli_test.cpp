/*
 * Checks the svg chart of a place's days against the json the same program gives for those days.
 * PlaceChart runs the program once for the chart and once for each of the four bands, then turns
 * both into stretches of pixels: Drawn reads the paths, Listed builds the lit hours from the
 * events and cuts out clock hours the day lacked. Later clock times lie higher, at smaller y, on
 * which the comparisons of tops and bottoms depend. Further tests cover the chart's texts, size
 * and usage errors, and --output, which must replace a file whole or leave it alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

#include "almanac/chart/tests/chart_test_days.h"
#include "almanac/cli/tests/cli_run.h"
#include "platform/text/file_bytes.h"

namespace {

using tavrel::testing::PlotBox;
using tavrel::testing::XmlElement;
using Stretches = std::vector<std::pair<double, double>>;

// Clock times a day did not have, minutes since its midnight, From < To.
struct ClockHours {
  int From = 0;
  // 1440 is the midnight that ends the day, so {1380, 1440} is a last hour from 23:00 that did not
  // happen. Listed keeps lit stretches in the same form.
  int To = 0;
};

std::vector<std::string> PlaceArgs(const std::string& lat, const std::string& lon, const std::string& zone,
                                   const std::string& date, int days) {
  return {"--lat", lat, "--lon", lon, "--tz", zone, "--date", date, "--days", std::to_string(days)};
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// A place's days as the chart draws them and as the json lists them, edge by edge.
class PlaceChart {
 public:
  // place must hold neither --format nor --twilight, which are added here. The checks are EXPECT
  // because ASSERT returns from the function, which a constructor doesn't allow; after a failed
  // run the code goes on, with an empty element for a chart that can't be parsed.
  explicit PlaceChart(const std::vector<std::string>& place) {
    const CliResult chart = RunCli(With(place, {"--format", "svg"}));
    EXPECT_EQ(chart.status, 0) << chart.err;
    svg_ = tavrel::testing::ParseXml(chart.out).value_or(XmlElement{});
    // The names are both the keys of json_ and the names by which PathOf finds the svg's paths.
    // "day" has no option and so takes the edge of rising and setting.
    const std::pair<const char*, std::vector<std::string>> bands[] = {
        {"day", {}},
        {"civil", {"--twilight", "civil"}},
        {"nautical", {"--twilight", "nautical"}},
        {"astronomical", {"--twilight", "astronomical"}}};
    for (const auto& [id, twilight] : bands) {
      const CliResult json = RunCli(With(place, With({"--format", "json"}, twilight)));
      EXPECT_EQ(json.status, 0) << json.err;
      json_[id] = nlohmann::json::parse(json.out);
    }
    // Has to follow the loop: the plot is divided by the number of days, and before it
    // json_["day"] would be a new null of size 0.
    plot_ = tavrel::testing::PlotOf(svg_, json_["day"].size());
  }

  const XmlElement& Svg() const { return svg_; }
  const PlotBox& Plot() const { return plot_; }
  const nlohmann::json& Json(const std::string& band) const { return json_.at(band); }
  // A day's place in the json array is also its column in the chart. A date that is not there
  // marks the test failed and gives 0, so the caller goes on with the first day.
  std::size_t IndexOf(const std::string& date) const {
    const auto& days = json_.at("day");
    for (std::size_t k = 0; k < days.size(); ++k) {
      if (days[k]["date"] == date) return k;
    }
    ADD_FAILURE() << date << " is not among the days";
    return 0;
  }

  // Where the band's path covers the day's column, top to bottom, in px.
  Stretches Drawn(const std::string& band, std::size_t day) const {
    return tavrel::testing::CoveredAt(tavrel::testing::PathOf(svg_, band), plot_.Centre(day));
  }

  // Where the json's events of that band put the sun above its edge, in px:
  // from each rising (or dawn) to the setting (or dusk) after it, from
  // midnight to a first setting, from a last rising to midnight; less the
  // clock hours the day did not have (`skipped`, in order).
  Stretches Listed(const std::string& band, std::size_t day, const std::vector<ClockHours>& skipped) const {
    const nlohmann::json& entry = json_.at(band)[day];
    std::vector<ClockHours> lit;
    // A day without events is either lit throughout, as here, or dark: always_down leaves edges
    // empty and lit with it.
    if (entry["summary"] == "always_up") {
      lit.push_back({0, 1440});
    } else {
      std::vector<std::pair<int, bool>> edges;  // minutes, rising
      for (const auto& event : entry["events"]) {
        if (event["kind"] == "crossing") continue;  // no direction: no edge
        // The digits are taken by position: ten characters of date and a separator, then "05:47"
        // gives 5 * 60 + 47 = 347. A year of more than four digits would shift them.
        const std::string time = event["time"];
        edges.push_back({std::stoi(time.substr(11, 2)) * 60 + std::stoi(time.substr(14, 2)),
                         event["kind"] == "rise" || event["kind"] == "dawn"});
      }
      bool above = !edges.empty() && !edges.front().second;  // a day that begins with a setting begins lit
      int from = 0;
      // above tells whether the sun is up before the edge at hand. A setting at 0:30 and a rising
      // at 1:30 start with above true and from 0, giving {0, 30}, then {90, 1440} after the loop.
      // A second rising with no setting between doesn't move from.
      for (const auto& [minutes, rising] : edges) {
        if (rising && !above) from = minutes;
        if (!rising && above) lit.push_back({from, minutes});
        above = rising;
      }
      if (above) lit.push_back({from, 1440});
    }
    Stretches stretches;
    // Copied, because a gap moves its start forward: {0, 1440} with the gap {120, 180} yields 0 to
    // 120, then goes on from 180. An earlier gap listed after a later one would be passed over,
    // hence the order asked of skipped.
    for (ClockHours stretch : lit) {
      for (const ClockHours& gap : skipped) {
        if (gap.To <= stretch.From || gap.From >= stretch.To) continue;
        if (gap.From > stretch.From) stretches.push_back({plot_.Level(gap.From), plot_.Level(stretch.From)});
        stretch.From = std::max(stretch.From, gap.To);
      }
      // Nothing is left when a gap reaches the stretch's end, such as {1380, 1440} for a sun up
      // until midnight.
      if (stretch.From < stretch.To)
        stretches.push_back({plot_.Level(stretch.To), plot_.Level(stretch.From)});
    }
    // The stretches were made in order of time, which runs upward, so sorting by y puts them top
    // to bottom as Drawn gives them.
    std::sort(stretches.begin(), stretches.end());
    return stretches;
  }

  // Every band of the day drawn where the json puts it, to a pixel, and
  // nothing in the clock hours the day did not have.
  void ExpectBandsAsListed(std::size_t day, const std::vector<ClockHours>& skipped = {}) const {
    for (const char* band : {"day", "civil", "nautical", "astronomical"}) {
      SCOPED_TRACE(band);
      const Stretches drawn = Drawn(band, day);
      const Stretches listed = Listed(band, day, skipped);
      ASSERT_EQ(drawn.size(), listed.size());
      for (std::size_t k = 0; k < drawn.size(); ++k) {
        EXPECT_NEAR(drawn[k].first, listed[k].first, 1.0);
        EXPECT_NEAR(drawn[k].second, listed[k].second, 1.0);
      }
    }
  }

  // The noon line's y at the middle of the day's column, or where it steps at the day's left edge.
  std::vector<double> NoonAt(double x) const {
    std::vector<double> ys;
    for (const auto& subpath : tavrel::testing::SubpathsOf(tavrel::testing::PathOf(svg_, "noon"))) {
      for (const auto& [px, py] : subpath) {
        // Only the path's points are compared, not the lines between them, so an edge without a
        // point there gives an empty list. The 0.06 px absorbs small differences in the written
        // coordinates.
        if (std::abs(px - x) < 0.06) ys.push_back(py);
      }
    }
    return ys;
  }

  // Whether a stretch of the noon line within the day's column, its left edge
  // included, lies in the clock hours, beyond their ends.
  bool NoonRunsThrough(std::size_t day, ClockHours hours) const {
    // Drawn in by half a pixel at both ends, so a noon line that just touches the limit of the
    // skipped hour doesn't count. To gives the top because later times lie higher.
    const double top = plot_.Level(hours.To) + 0.5;  // px
    const double bottom = plot_.Level(hours.From) - 0.5;
    const double left = plot_.Edge(day);
    const double right = plot_.Edge(day + 1);
    for (const auto& subpath : tavrel::testing::SubpathsOf(tavrel::testing::PathOf(svg_, "noon"))) {
      for (std::size_t k = 1; k < subpath.size(); ++k) {
        const auto [x0, y0] = subpath[k - 1];
        const auto [x1, y1] = subpath[k];
        // The step at the left edge, or a stretch across the column; not the day before's reaching its edge.
        const bool step = std::abs(x0 - left) < 0.06 && std::abs(x1 - left) < 0.06;
        // The same 0.06 px keeps a line that ends at the left edge, or begins at the right one,
        // from counting as this day's.
        const bool across = std::max(x0, x1) > left + 0.06 && std::min(x0, x1) < right - 0.06;
        if (!step && !across) continue;
        if (std::max(y0, y1) > top && std::min(y0, y1) < bottom) return true;
      }
    }
    return false;
  }

  bool HasText(const std::string& text) const {
    const auto texts = tavrel::testing::TextsOf(svg_);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

 private:
  XmlElement svg_;
  std::map<std::string, nlohmann::json> json_;
  PlotBox plot_;
};

TEST(ChartCli, BandsLieWhereTheJsonPutsTheirEvents) {
  const struct {
    const char* name;
    std::vector<std::string> place;
    std::vector<std::string> days;
    std::map<std::string, std::vector<ClockHours>> skipped;  // by date, where the clocks skip within the day
  } rows[] = {
      {"Moscow through a year",
       PlaceArgs("55.7558", "37.6173", "Europe/Moscow", "2026-01-01", 365),
       {"2026-01-01", "2026-03-20", "2026-05-15", "2026-06-21", "2026-09-22", "2026-12-21"},
       {}},
      {"Sydney, south of the equator, with its clocks on in summer",
       PlaceArgs("33.8688S", "151.2093E", "Australia/Sydney", "2026-01-01", 365),
       {"2026-01-10", "2026-04-04", "2026-04-05", "2026-06-21", "2026-10-03", "2026-10-04", "2026-12-21"},
       {{"2026-10-04", {{120, 180}}}}},
      {"a range across a new year",
       PlaceArgs("52.52", "13.405", "Europe/Berlin", "2026-12-15", 31),
       {"2026-12-31", "2027-01-01", "2027-01-14"},
       {}},
      {"the polar year of Tromsø",
       PlaceArgs("69.65", "18.96", "Europe/Oslo", "2026-01-01", 365),
       {"2026-01-01", "2026-01-20", "2026-03-29", "2026-04-20", "2026-06-21", "2026-10-25", "2026-12-21"},
       {{"2026-03-29", {{120, 180}}}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const PlaceChart chart(row.place);
    for (const std::string& date : row.days) {
      SCOPED_TRACE(date);
      // Days when the clocks go back, such as 25 October in Tromsø, have no entry: an hour occurs
      // twice and none is missing.
      const auto skipped = row.skipped.find(date);
      chart.ExpectBandsAsListed(chart.IndexOf(date),
                                skipped == row.skipped.end() ? std::vector<ClockHours>{} : skipped->second);
    }
  }
}

// A day has no band in a clock hour it did not have, at its ends where its
// clocks move on at midnight or an hour from it, within it where they skip an
// hour; elsewhere its bands are where the json puts them.
TEST(ChartCli, DrawsNothingInAClockHourTheDayDidNotHave) {
  const struct {
    const char* name;
    std::vector<std::string> place;
    const char* date;
    ClockHours skipped;
  } rows[] = {
      {"Nuuk: on at 23:00, the day ends an hour early",
       PlaceArgs("64.183333", "-51.733333", "America/Nuuk", "2026-03-27", 3),
       "2026-03-28",
       {1380, 1440}},
      {"Santiago: on at midnight, the day begins at 1:00",
       PlaceArgs("-33.45", "-70.6667", "America/Santiago", "2026-09-05", 2),
       "2026-09-06",
       {0, 60}},
      {"Berlin: 2:00 to 3:00 skipped within the day",
       PlaceArgs("52.52", "13.405", "Europe/Berlin", "2026-03-28", 3),
       "2026-03-29",
       {120, 180}},
      {"Tromsø: the hour skipped within a night of astronomical twilight",
       PlaceArgs("69.65", "18.96", "Europe/Oslo", "2026-03-28", 3),
       "2026-03-29",
       {120, 180}},
      {"Manaus in 1931: the hour before noon skipped, the noon line steps over it",
       PlaceArgs("-3.1", "-60.02", "America/Manaus", "1931-10-01", 5),
       "1931-10-03",
       {660, 720}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const PlaceChart chart(row.place);
    const std::size_t day = chart.IndexOf(row.date);
    chart.ExpectBandsAsListed(day, {row.skipped});
    // Without this, a day with no paths at all would pass the loop below, which then has nothing
    // to check.
    bool drawn = false;
    for (const char* band : {"day", "civil", "nautical", "astronomical"}) {
      SCOPED_TRACE(band);
      for (const auto& [top, bottom] : chart.Drawn(band, day)) {
        drawn = true;
        // A stretch may lie wholly before the gap, lower on the chart, or wholly after it, higher
        // up. One that spans the gap fails both, with half a pixel allowed.
        const bool below = top >= chart.Plot().Level(row.skipped.From) - 0.5;
        const bool above = bottom <= chart.Plot().Level(row.skipped.To) + 0.5;
        EXPECT_TRUE(below || above) << "drawn from " << top << " to " << bottom << " px";
      }
    }
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(chart.NoonRunsThrough(day, row.skipped));
  }
}

TEST(ChartCli, TheClocksChangeAsASteps) {
  const struct {
    const char* name;
    std::string from;
    std::string changeDay;
    double stepMinutes;               // how far the noon line steps up at the change
    std::vector<ClockHours> skipped;  // on the day of the change
  } rows[] = {
      {"spring: an hour on", "2026-03-25", "2026-03-29", 60, {{120, 180}}},
      {"autumn: an hour back", "2026-10-21", "2026-10-25", -60, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The range starts four days ahead of the change, so there is a day before it and change - 1
    // stays valid.
    const PlaceChart chart(PlaceArgs("52.52", "13.405", "Europe/Berlin", row.from, 10));
    const std::size_t change = chart.IndexOf(row.changeDay);
    chart.ExpectBandsAsListed(change - 1);
    chart.ExpectBandsAsListed(change, row.skipped);
    const std::vector<double> step = chart.NoonAt(chart.Plot().Edge(change));
    // Two points: where the line of the day before arrives and where the new day's begins.
    ASSERT_EQ(step.size(), 2u);
    const double pxPerMinute = chart.Plot().Height / 1440;
    // y shrinks upward, so an hour on gives a positive difference: noon moves from about 12 to
    // about 13 on the clock. The two minutes allowed are small against a step of 60.
    EXPECT_NEAR(step[0] - step[1], row.stepMinutes * pxPerMinute, 2 * pxPerMinute);
    EXPECT_TRUE(chart.NoonAt(chart.Plot().Edge(change - 1)).empty()) << "a step where the clocks stay";
  }
}

// The solstices picked by lengths to the second, and every polar run with its
// first and last day as PyEphem has them (the day after the last crossing,
// the day before the next).
TEST(ChartCli, MarksTheSolsticesAndEveryPolarRun) {
  // A range within one year shows these dates without the year, one over several years with it. A
  // run cut by the chart's first or last day is named by that day, as in McMurdo's "1 Jan" and "31
  // Dec". 1826 is 5 * 365 + 1, for the leap day of 2028.
  const struct {
    const char* name;
    std::vector<std::string> place;
    std::vector<std::string> texts;
  } rows[] = {
      {"near the equator, a day's length changes by seconds around the solstices",
       PlaceArgs("1.2833", "103.8333", "Asia/Singapore", "2026-01-01", 365),
       {"Longest day 21 Jun: 12 h 11 min", "Shortest day 21 Dec: 12 h 03 min"}},
      {"Berlin",
       PlaceArgs("52.52", "13.405", "Europe/Berlin", "2026-01-01", 365),
       {"Longest day 21 Jun: 16 h 50 min", "Shortest day 21 Dec: 7 h 39 min"}},
      {"McMurdo: the southern polar day at both ends of the year",
       PlaceArgs("77.85S", "166.67E", "Antarctica/McMurdo", "2026-01-01", 365),
       {"Polar day 1 Jan – 19 Feb", "Polar night 25 Apr – 18 Aug", "Polar day 24 Oct – 31 Dec"}},
      {"Tromsø over five years: all eleven runs, too many marks to try every layout of",
       PlaceArgs("69.65", "18.96", "Europe/Oslo", "2026-01-01", 1826),
       {"Polar day 19 May 2026 – 25 Jul 2026", "Polar day 19 May 2030 – 25 Jul 2030",
        "Polar night 1 Jan 2026 – 14 Jan 2026", "Polar night 28 Nov 2026 – 14 Jan 2027",
        "Polar night 28 Nov 2030 – 31 Dec 2030"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const PlaceChart chart(row.place);
    for (const std::string& text : row.texts) EXPECT_TRUE(chart.HasText(text)) << text;
  }
}

TEST(ChartCli, MarksThePolarDayAndNightWhereTheJsonHasThem) {
  const PlaceChart chart(PlaceArgs("69.65", "18.96", "Europe/Oslo", "2026-01-01", 365));
  EXPECT_TRUE(chart.HasText("1 Jan 2026 – 31 Dec 2026, local clock time (UTC+01:00 and UTC+02:00)"));
  // 18 May has a night of 22 minutes, 27 Nov a day of 20.
  EXPECT_TRUE(chart.HasText("Polar day 19 May – 25 Jul"));
  EXPECT_TRUE(chart.HasText("Polar night 28 Nov – 31 Dec"));
  EXPECT_TRUE(chart.HasText("Polar night 1 Jan – 14 Jan")) << "the run at the chart's start";
  const nlohmann::json& days = chart.Json("day");
  const struct {
    const char* date;
    // Minutes of daylight; -1 stands for a day that is neither wholly lit nor wholly dark, whose
    // length isn't fixed here.
    int length;
  } edges[] = {{"2026-05-18", -1}, {"2026-05-19", 1440}, {"2026-07-25", 1440}, {"2026-07-26", -1},
               {"2026-11-27", -1}, {"2026-11-28", 0},    {"2026-12-31", 0}};
  for (const auto& edge : edges) {
    SCOPED_TRACE(edge.date);
    const auto& length = days[chart.IndexOf(edge.date)]["day_length"];
    if (edge.length < 0) {
      // null passes as well; what must not appear beside a polar run is 0 or 1440, which would
      // make the run a day too short.
      EXPECT_TRUE(length.is_null() || (length != 0 && length != 1440)) << length;
    } else {
      EXPECT_EQ(length, edge.length);
    }
  }
}

TEST(ChartCli, MarksTheLongestDayInDecemberSouthOfTheEquator) {
  const PlaceChart sydney(PlaceArgs("-33.8688", "151.2093", "Australia/Sydney", "2026-01-01", 365));
  EXPECT_TRUE(sydney.HasText("Daylight at 33.8688° S, 151.2093° E, Australia/Sydney"));
  // The texts are searched by their beginning and a middle part, so the month and the hours are
  // fixed but the day and the minutes are not.
  bool longestInDecember = false;
  bool shortestInJune = false;
  for (const std::string& text : tavrel::testing::TextsOf(sydney.Svg())) {
    longestInDecember |= text.rfind("Longest day ", 0) == 0 && text.find(" Dec: 14 h ") != std::string::npos;
    shortestInJune |= text.rfind("Shortest day ", 0) == 0 && text.find(" Jun: 9 h ") != std::string::npos;
  }
  EXPECT_TRUE(longestInDecember);
  EXPECT_TRUE(shortestInJune);
}

TEST(ChartCli, NamesAFixedOffsetAsOne) {
  // The title shows decimal degrees: 47:34 is 47 + 34/60 = 47.566667 and 52:43 is 52 + 43/60 =
  // 52.716667. With --utc-offset the offset stands where a zone's name would.
  const CliResult result = RunCli({"--lat", "47:34N", "--lon", "52:43W", "--utc-offset", "-03:30", "--date",
                                   "2026-06-01", "--days", "7", "--format", "svg"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto texts = tavrel::testing::TextsOf(tavrel::testing::ParseXml(result.out).value());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Daylight at 47.566667° N, 52.716667° W, UTC-03:30"),
            texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "1 Jun 2026 – 7 Jun 2026, local clock time (UTC-03:30)"),
            texts.end());
}

TEST(ChartCli, IsBadUsageOutsideThePlaceModesRanges) {
  // Valid as it stands with 30 days, so the option a row adds is what draws the error.
  const std::vector<std::string> place = PlaceArgs("55.7558", "37.6173", "Europe/Moscow", "2026-01-01", 30);
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string error;
  } rows[] = {
      {"the six field texts",
       {"--format", "svg", "--days", "30", "55", "37", "-3", "1", "1", "2026"},
       "--format svg draws the place mode's days"},
      {"one day",
       With(PlaceArgs("55.7558", "37.6173", "Europe/Moscow", "2026-01-01", 1), {"--format", "svg"}),
       "--format svg needs --days 2 or more"},
      {"a twilight", With(place, {"--format", "svg", "--twilight", "civil"}), "--format svg draws all three"},
      {"a size without the chart", With(place, {"--width", "1000"}),
       "--width and --height go with --format svg"},
      {"a width too small", With(place, {"--format", "svg", "--width", "300"}),
       "--width takes whole pixels from 720 to 10000"},
      {"a height that is no number", With(place, {"--format", "svg", "--height", "tall"}),
       "--height takes whole pixels from 320 to 10000"},
      {"an empty output name", With(place, {"--output="}), "--output needs a file name"},
      {"a wait", {"wait", "rise", "--tz", "Europe/Moscow", "--format", "svg"}, "wait takes no --format"},
      {"a size with a wait",
       {"wait", "rise", "--tz", "Europe/Moscow", "--width", "1000"},
       "wait takes no --width"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // Only the start of stderr is compared, so a row may leave out the rest of the message and the
    // hint after it.
    EXPECT_EQ(result.err.rfind("tavrel-cli: " + row.error, 0), 0u) << result.err;
    EXPECT_TRUE(IsUsageError(result.err)) << result.err;
  }
}

TEST(ChartCli, TakesTheSizeAskedFor) {
  const CliResult result = RunCli(With(PlaceArgs("55.7558", "37.6173", "Europe/Moscow", "2026-01-01", 30),
                                       {"--format", "svg", "--width", "1200", "--height", "600"}));
  ASSERT_EQ(result.status, 0);
  const XmlElement svg = tavrel::testing::ParseXml(result.out).value();
  EXPECT_EQ(svg.Attribute("viewBox"), "0 0 1200 600");
}

// A folder of its own for each test, removed after it.
class OutputFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs at the same time apart, the test's name the tests within one
    // process.
    folder_ = std::filesystem::temp_directory_path() /
              ("chart_output_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(OutputFile, GetsWhatStdoutWouldHaveShown) {
  const std::vector<std::string> place = PlaceArgs("55.7558", "37.6173", "Europe/Moscow", "2026-01-01", 7);
  const std::vector<std::vector<std::string>> forms = {
      {"--format", "text"}, {"--format", "csv"}, {"--format", "json"}, {"--format", "svg"}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form[1]);
    const auto file = folder_ / ("days." + form[1]);
    // The old content shows whether the file is replaced rather than added to.
    ASSERT_TRUE(platform::ReplaceFileBytes(file, "what was there before"));
    const CliResult printed = RunCli(With(place, form));
    const CliResult written = RunCli(With(With(place, form), {"--output", file.string()}));
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(platform::ReadFileBytes(file), printed.out);
  }
}

TEST_F(OutputFile, IsLeftAsItWasWhenTheOutputIsNotWhole) {
  const auto file = folder_ / "chart.svg";
  ASSERT_TRUE(platform::ReplaceFileBytes(file, "kept"));
  // Latitude 91 is beyond the pole. The error must come before the target is touched.
  const CliResult badUsage =
      RunCli({"--lat", "91", "--lon", "0", "--days", "7", "--format", "svg", "--output", file.string()});
  EXPECT_EQ(badUsage.status, 2);
  EXPECT_EQ(platform::ReadFileBytes(file), "kept");
  // Counts the folder's entries; the one is chart.svg itself, so a file written beside it and left
  // behind would make two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1) << "a temporary was left";
}

TEST_F(OutputFile, ThatCannotBeWrittenIsAnErrorAndNothingIsCreated) {
  const auto folderAsFile = folder_ / "a-folder";
  std::filesystem::create_directories(folderAsFile);
  const CliResult result = RunCli(With(PlaceArgs("55.7558", "37.6173", "Europe/Moscow", "2026-01-01", 7),
                                       {"--output", folderAsFile.string()}));
  // 1, not 2: the arguments are right and the writing fails. The days are not printed to stdout
  // instead.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tavrel-cli: cannot write \"" + folderAsFile.string() + "\": Is a directory\n");
  EXPECT_TRUE(std::filesystem::is_directory(folderAsFile));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1) << "a temporary was left";
}

}  // namespace

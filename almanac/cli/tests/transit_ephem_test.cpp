// Every upper transit of the sun on each local date, against PyEphem, where
// the transit falls near local midnight: no date loses one, a date with two
// shows both (noon and noon_2), and a wait for noon takes the next after now.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "almanac/cli/tests/cli_run.h"
#include "almanac/cli/tests/python_ephem.h"
#include "almanac/text/clock_text.h"
#include "almanac/zones/zone_clock.h"

namespace {

using Args = std::vector<std::string>;

// A printed minute against PyEphem's instant: half a minute of rounding and the sky's own 30 s.
constexpr double kNoonToleranceSeconds = 60;

struct TransitCase {
  const char* name;
  double latitude;
  double longitude;
  Args clock;  // --tz or --utc-offset
  const char* date;
  int days;
};

// These longitudes bring the transit close to local midnight. The mean sun crosses at 12 h less
// longitude / 15: at 179.9 east that is 0.0067 h, 24 seconds after 00:00 UT, and the equation of
// time carries the transit to either side of midnight through the year. In the Auckland row the
// transit comes near 11:00 UT, which is just after 00:00 on 5 April 2026 at +13:00 and, a day
// later, just after 23:00 on the same date at +12:00.
const TransitCase kCases[] = {
    {"east of the date line's clock: the transit at 23:59:32, a date with none, a date with two",
     0,
     0,
     {"--utc-offset", "+12:00"},
     "2026-04-15",
     4},
    {"a 25-hour day of Auckland's clock holds two transits",
     -45,
     15,
     {"--tz", "Pacific/Auckland"},
     "2026-04-04",
     3},
    {"a year of transits at local midnight", 30, 179.9, {"--utc-offset", "+00:00"}, "2026-01-01", 366},
    {"a year of transits at local midnight, west",
     -20,
     -179.9,
     {"--utc-offset", "+00:00"},
     "2026-01-01",
     366},
    {"a year at 11:59 on a clock 12 hours ahead", 52, 0.05, {"--utc-offset", "+12:00"}, "2026-01-01", 366},
};

tavrel::ZoneClock ClockOf(const Args& clock) {
  if (clock[0] == "--tz") return *tavrel::ZoneNamed(clock[1]);
  return tavrel::ZoneClock(*tavrel::UtcOffsetOf(clock[1]));
}

long long Seconds(const std::string& text) {
  return tavrel::ParseIsoInstant(text)->time_since_epoch().count();
}

TEST(TransitsAgainstPyEphem, EachLocalDateHasEveryTransitOnIt) {
  for (const TransitCase& row : kCases) {
    SCOPED_TRACE(row.name);
    Args args = {"--lat",    std::to_string(row.latitude),
                 "--lon",    std::to_string(row.longitude),
                 "--date",   row.date,
                 "--days",   std::to_string(row.days),
                 "--format", "json"};
    args.insert(args.end(), row.clock.begin(), row.clock.end());
    const CliResult result = RunCli(args);
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json days = nlohmann::json::parse(result.out);
    const tavrel::ZoneClock clock = ClockOf(row.clock);
    const date::local_days first{date::sys_days{*tavrel::PlaceDateOf(row.date)}.time_since_epoch()};
    const long long start = clock.DayStart(first).time_since_epoch().count();
    // The first instant after the last date, taken from the clock and not as days * 24 h: the
    // three Auckland dates span 73 hours, and 72 would end at 23:00 on the 6th, just before that
    // date's transit.
    const long long end = clock.DayStart(first + date::days(row.days)).time_since_epoch().count();
    std::string missing;
    const auto answers = testing_ephem::AskPyEphem(
        nlohmann::json::array({{{"transits", start},
                                {"lat", row.latitude},
                                {"lon", row.longitude},
                                {"hours", static_cast<double>(end - start) / 3600}}}),
        missing);
    // A skip returns from the whole test, so without PyEphem the later rows are not run either.
    if (!answers) GTEST_SKIP() << missing;
    const std::vector<long long> theirs = (*answers)[0]["transits"];
    // Ours in the order of the days, each with its day's index, and the days' ends.
    std::vector<std::pair<long long, std::size_t>> ours;
    // dayEnds[k] is the start of date k + 1. The ends rise, so upper_bound below finds the first
    // one later than an instant; an instant exactly at midnight goes to the date it opens.
    std::vector<long long> dayEnds;
    for (std::size_t k = 0; k < days.size(); ++k) {
      // noon comes before noon_2 to keep the list in time order, which the pairing by index below
      // needs. The JSON is const, so both keys must be present on each day, null where there is no
      // such transit.
      for (const char* key : {"noon", "noon_2"}) {
        if (!days[k][key].is_null()) ours.emplace_back(Seconds(days[k][key]), k);
      }
      dayEnds.push_back(clock.DayStart(first + date::days(k + 1)).time_since_epoch().count());
    }
    ASSERT_EQ(ours.size(), theirs.size()) << "every transit of the days, each once";
    for (std::size_t t = 0; t < ours.size(); ++t) {
      const auto [instant, day] = ours[t];
      SCOPED_TRACE(days[day].dump());
      EXPECT_LE(std::fabs(static_cast<double>(instant - theirs[t])), kNoonToleranceSeconds);
      // On the local date of its instant, wherever the instant is clearly on one side of a midnight.
      const std::size_t theirDay =
          std::upper_bound(dayEnds.begin(), dayEnds.end(), theirs[t]) - dayEnds.begin();
      // Within a minute of midnight the two sources can fall on different dates and still agree
      // within the tolerance, so there only the instants are compared. A transit at 23:59:32 is 28
      // seconds from the day's end: its date is not checked.
      const bool nearMidnight = std::any_of(dayEnds.begin(), dayEnds.end(), [&](long long end) {
        return std::llabs(end - theirs[t]) <= kNoonToleranceSeconds;
      });
      if (!nearMidnight) {
        EXPECT_EQ(day, theirDay);
      }
    }
  }
}

TEST(TransitsAgainstPyEphem, AWaitForNoonTakesTheNextTransitAfterNow) {
  const struct {
    const char* name;
    double latitude;
    double longitude;
    Args clock;
    const char* now;
  } rows[] = {
      {"noon at 23:59 of the same date", 0, 0, {"--utc-offset", "+12:00"}, "2026-04-16T12:00+12:00"},
      {"just after a transit at 00:00", 0, 0, {"--utc-offset", "+12:00"}, "2026-04-16T00:01+12:00"},
      {"the 25-hour day's second transit", -45, 15, {"--tz", "Pacific/Auckland"}, "2026-04-05T12:00+12:00"},
      {"a transit at midnight, from the evening before",
       30,
       179.9,
       {"--utc-offset", "+00:00"},
       "2026-06-30T23:00Z"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Args args = {
        "wait",  "noon",  "--lat",  std::to_string(row.latitude), "--lon", std::to_string(row.longitude),
        "--now", row.now, "--print"};
    args.insert(args.end(), row.clock.begin(), row.clock.end());
    const CliResult result = RunCli(args);
    ASSERT_EQ(result.status, 0) << result.err;
    const long long now = Seconds(row.now);
    std::string missing;
    // The search starts a second after now, so a transit at now itself does not count. Transits
    // come about 24 hours apart, so 30 hours hold at least one even when the last has just passed,
    // as at 00:01 in the second row.
    const auto answers = testing_ephem::AskPyEphem(
        nlohmann::json::array(
            {{{"transits", now + 1}, {"lat", row.latitude}, {"lon", row.longitude}, {"hours", 30}}}),
        missing);
    if (!answers) GTEST_SKIP() << missing;
    const long long theirs = (*answers)[0]["transits"].at(0);
    ASSERT_FALSE(result.out.empty());
    // The line's newline is dropped before parsing; the check above keeps size() - 1 from wrapping
    // on empty output.
    EXPECT_LE(std::fabs(static_cast<double>(Seconds(result.out.substr(0, result.out.size() - 1)) - theirs)),
              kNoonToleranceSeconds)
        << result.out;
  }
}

}  // namespace

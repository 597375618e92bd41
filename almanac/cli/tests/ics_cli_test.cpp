/*
 * Checks the ics output by reading it back with Python's icalendar and comparing it with the json
 * of the same days or with written-out runs of days. Printed makes each run under a clock standing
 * at a chosen instant, so the stamp in the file is known and two runs can differ in the clock
 * alone. Events at a moment and all-day events are told apart by the form of their start. The last
 * test leaves Python out and takes the uids straight from the file's text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "almanac/cli/tests/cli_run.h"
#include "almanac/output/tests/python_ics.h"
#include "almanac/place/tests/still_clock.h"
#include "almanac/text/clock_text.h"

namespace {

using namespace std::chrono;
using Args = std::vector<std::string>;

// The error text must be empty as well, so a run that succeeds with a warning fails the calling
// test.
std::string Printed(const Args& args, sys_seconds now) {
  testing_clock::StillClock clock(now);
  const CliResult result = RunCli(args, clock);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  return result.out;
}

// Every event must carry this as its dtstamp, which the week's test compares as
// 2026-12-20T07:55:00+00:00.
const sys_seconds kStamp = sys_days{2026y / 12 / 20} + 7h + 55min;

struct WeekCase {
  const char* name;
  Args args;
  std::size_t events;
  std::string uidTail;                           // after the date and the kind
  std::map<std::string, std::string> summaries;  // by the json's kind
};

// The calendar of a week, read back by Python's icalendar, holds the events of
// the same week's json, at the same instants, named and described after them.
TEST(IcsCli, AWeekReadsBackAsTheJsonOfItsDays) {
  const WeekCase rows[] = {
      {"a normal week",
       {"--lat", "55.7558", "--lon", "37.6173", "--tz", "Europe/Moscow", "--date", "2026-12-22"},
       14,
       "-55.7558N-37.6173E@tavrel",
       {{"rise", "Sunrise"}, {"set", "Sunset"}}},
      {"a polar week with no events",
       {"--lat", "78.2232", "--lon", "15.6267", "--tz", "Arctic/Longyearbyen", "--date", "2026-12-22"},
       0,
       "",
       {}},
      {"a twilight week",
       {"--lat", "55.7558", "--lon", "37.6173", "--tz", "Europe/Moscow", "--date", "2026-12-22", "--twilight",
        "civil"},
       14,
       "-55.7558N-37.6173E@tavrel",
       {{"dawn", "Dawn (civil)"}, {"dusk", "Dusk (civil)"}}},
      {"a week across the southern spring change",
       {"--lat", "33.8688S", "--lon", "151.2093E", "--tz", "Australia/Sydney", "--date", "2026-10-01"},
       14,
       "-33.8688S-151.2093E@tavrel",
       {{"rise", "Sunrise"}, {"set", "Sunset"}}},
      {"a week across the northern spring change",
       {"--tz", "Europe/Berlin", "--date", "2026-03-26"},
       14,
       "-52.5000N-13.3667E@tavrel",
       {{"rise", "Sunrise"}, {"set", "Sunset"}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Both formats are run from this one list and at the same clock, so the format is the one
    // thing that differs between them.
    const Args week = Joined(row.args, {"--days", "7"});
    const std::string file = Printed(Joined(week, {"--format", "ics"}), kStamp);
    std::string missing;
    const std::optional<nlohmann::json> ics = testing_ics::ParsedByPython(file, missing);
    if (!ics) GTEST_SKIP() << missing;  // a parser that failed has failed the test already
    EXPECT_EQ((*ics)["errors"], nlohmann::json::array());
    EXPECT_EQ((*ics)["version"], "2.0");

    std::vector<nlohmann::json> expected;  // the json's events, with their day
    for (const nlohmann::json& day :
         nlohmann::json::parse(Printed(Joined(week, {"--format", "json"}), kStamp))) {
      for (nlohmann::json event : day["events"]) {
        // The uid starts with the day, so the day has to travel with the event once the days are
        // flattened into one list.
        event["date"] = day["date"];
        expected.push_back(event);
      }
    }
    // The number is written out because two empty lists would also agree with each other. 14 is
    // seven days of two events.
    EXPECT_EQ(expected.size(), row.events);
    // The moments; a run of polar days is an all-day event of its own (below).
    nlohmann::json events = nlohmann::json::array();
    // A start with a time has a T between date and time, while an all-day start is a date alone.
    for (const nlohmann::json& event : (*ics)["events"]) {
      if (event["dtstart"].get<std::string>().find('T') != std::string::npos) events.push_back(event);
    }
    // This stops the test on a mismatch, since the loop reads both lists by one index and relies
    // on both being in the same order.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const nlohmann::json& want = expected[k];
      const nlohmann::json& got = events[k];
      SCOPED_TRACE(want.dump());
      // The first row's sunrise gives 20261222-rise-55.7558N-37.6173E@tavrel. The civil row has 96
      // directly after the kind, as in 20261222-dawn96, and a southern latitude given as 33.8688S
      // appears as -33.8688N.
      std::string compactDate = want["date"];
      std::erase(compactDate, '-');
      EXPECT_EQ(got["uid"], compactDate + "-" + want["kind"].get<std::string>() +
                                (row.summaries.count("dawn") ? "96" : "") + row.uidTail);
      // The instants are compared and not their texts, so the two formats may write one moment
      // differently. In the Sydney and Berlin weeks the offset also changes between the days.
      EXPECT_EQ(tavrel::ParseIsoInstant(got["dtstart"].get<std::string>()),
                tavrel::ParseIsoInstant(want["time"].get<std::string>()));
      EXPECT_EQ(got["dtstamp"], "2026-12-20T07:55:00+00:00");
      EXPECT_EQ(got["summary"], row.summaries.at(want["kind"]));
      // rfind from position 0 can match at the start alone, so this asks whether the description
      // begins with the azimuth, digit for digit as the json has it.
      EXPECT_EQ(got["description"].get<std::string>().rfind("Azimuth " + want["azimuth"].dump() + "° ", 0),
                0u);
    }
  }
}

// Days on which the sun stays up or stays down are one all-day event a run,
// named after the stretch, so that the file always has a component and a
// calendar shows the stretch.
TEST(IcsCli, ARunOfPolarDaysIsOneAllDayEvent) {
  // The last date is exclusive: ten days from 1 June end at 11 June. In the second row the 26th
  // and 27th still have two events each, which makes the 4 moments, and the night covers the 28th
  // to the 30th.
  const struct {
    const char* name;
    Args args;
    std::vector<std::vector<std::string>> runs;  // summary, first date, the date after the last
    std::size_t moments;
  } rows[] = {
      {"ten days of polar day, no other event",
       {"--lat", "78.22", "--lon", "15.65", "--tz", "Arctic/Longyearbyen", "--date", "2026-06-01", "--days",
        "10"},
       {{"Polar day", "2026-06-01", "2026-06-11"}},
       0},
      {"the polar night begins after a last short day",
       {"--lat", "69.65", "--lon", "18.96", "--tz", "Europe/Oslo", "--date", "2026-11-26", "--days", "5"},
       {{"Polar night", "2026-11-28", "2026-12-01"}},
       4},
      {"the southern polar day",
       {"--lat", "77.85S", "--lon", "166.67E", "--tz", "Antarctica/McMurdo", "--date", "2026-12-20", "--days",
        "3"},
       {{"Polar day", "2026-12-20", "2026-12-23"}},
       0},
      {"civil twilight all night",
       {"--lat", "78.22", "--lon", "15.65", "--tz", "Arctic/Longyearbyen", "--date", "2026-06-01", "--days",
        "2", "--twilight", "civil"},
       {{"No dusk (civil)", "2026-06-01", "2026-06-03"}},
       0},
      {"a zenith never reached",
       {"--lat", "80", "--lon", "0", "--utc-offset", "+00:00", "--date", "2026-06-01", "--days", "2",
        "--zenith", "30"},
       {{"No dawn (zenith 30°)", "2026-06-01", "2026-06-03"}},
       0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string file = Printed(Joined(row.args, {"--format", "ics"}), kStamp);
    std::string missing;
    const std::optional<nlohmann::json> ics = testing_ics::ParsedByPython(file, missing);
    if (!ics) GTEST_SKIP() << missing;
    EXPECT_EQ((*ics)["errors"], nlohmann::json::array());
    EXPECT_FALSE((*ics)["components"].empty());
    std::vector<std::vector<std::string>> runs;
    std::size_t moments = 0;
    for (const nlohmann::json& event : (*ics)["events"]) {
      const std::string start = event["dtstart"];
      if (start.find('T') != std::string::npos) {
        ++moments;
        continue;
      }
      // A missing end becomes an empty string, because get on a null would throw. The comparison
      // with row.runs then fails and shows which run lacks it.
      runs.push_back(
          {event["summary"], start, event["dtend"].is_null() ? "" : event["dtend"].get<std::string>()});
      // A transparent event does not mark its time as busy, so weeks of polar night leave the
      // calendar free.
      EXPECT_EQ(event["transp"], "TRANSPARENT");
    }
    EXPECT_EQ(runs, row.runs);
    EXPECT_EQ(moments, row.moments);
  }
}

TEST(IcsCli, TheSameDaysGiveTheSameUidsOnEveryRun) {
  const Args year = {"--tz", "Asia/Kolkata", "--date", "2027-01-01", "--days", "365", "--format", "ics"};
  // The line break and UID: are six characters, so the value starts at at + 6 and ends before the
  // next break. The ++at moves the search past the match just used; without it the same uid would
  // be found for ever. A uid folded over two lines would be cut at the first.
  const auto uids = [](const std::string& file) {
    std::vector<std::string> found;
    for (std::size_t at = 0; (at = file.find("\r\nUID:", at)) != std::string::npos; ++at)
      found.push_back(file.substr(at + 6, file.find("\r\n", at + 6) - at - 6));
    return found;
  };
  const std::vector<std::string> first = uids(Printed(year, kStamp));
  // 365 days with one sunrise and one sunset each make 730.
  EXPECT_EQ(first.size(), 730u);
  // The second run has its clock forty days later. A calendar program knows an event again by its
  // uid, so one that changed with the clock would bring the whole year in twice.
  EXPECT_EQ(uids(Printed(year, kStamp + days{40})), first);
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size());
}

}  // namespace

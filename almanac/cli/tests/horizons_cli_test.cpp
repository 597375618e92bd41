/*
 * Checks what the command line prints when one run reports several horizons, when the clocks skip
 * a date and when a place has a height. RunCli gives the status, output and errors of a run, and
 * Joined combines a shared argument list with what a single check needs. JsonDays turns a run into
 * parsed days, and EventsOf cuts one horizon out of a day, so that a combined run can be compared
 * with separate ones. The calendar tests read the ics output back through Python and are skipped
 * when it gives no answer.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "almanac/cli/tests/cli_run.h"
#include "almanac/output/tests/python_ics.h"

namespace {

// The status is checked with EXPECT because ASSERT needs a void function. A failed run therefore
// still reaches the parse, which throws on text that is not JSON, and gtest reports that as a
// failure too.
nlohmann::json JsonDays(const std::vector<std::string>& args) {
  const CliResult result = RunCli(Joined(args, {"--format", "json"}));
  EXPECT_EQ(result.status, 0) << result.err;
  return nlohmann::json::parse(result.out);
}

// The events of one horizon in a day of several, without the member that names it.
nlohmann::json EventsOf(const nlohmann::json& day, const std::string& horizon) {
  nlohmann::json events = nlohmann::json::array();
  // The loop takes a copy, since the erase below must not change the caller's day.
  for (nlohmann::json event : day.at("events")) {
    if (event.at("horizon") != horizon) continue;
    event.erase("horizon");
    events.push_back(event);
  }
  return events;
}

// The order counts: DayLengthIsTheSunsAndTheTwilightHasItsOwn takes entry 0 as Oulu. Sydney gives
// a zone without coordinates, so the comparison also covers a place looked up from its zone.
const struct Place {
  const char* name;
  std::vector<std::string> args;
} kPlaces[] = {
    {"Oulu at the solstice: the sun up 10:29-14:04, the golden hour never",
     {"--lat", "65.01", "--lon", "25.47", "--tz", "Europe/Helsinki", "--date", "2026-12-21", "--days", "3"}},
    {"Moscow around the change to summer time",
     {"--lat", "55.7558", "--lon", "37.6173", "--tz", "Europe/Moscow", "--date", "2010-03-27", "--days",
      "3"}},
    {"Tromso's white nights from 1500 m",
     {"--lat", "69.65", "--lon", "18.96", "--tz", "Europe/Oslo", "--date", "2026-05-20", "--days", "3",
      "--elevation", "1500"}},
    {"Sydney in summer", {"--tz", "Australia/Sydney", "--date", "2026-12-20", "--days", "2"}},
};

// One run of several horizons gives each horizon's events, summary and time above its edge as a run of that
// horizon alone would, and the sun's own day length whatever the horizons.
TEST(Horizons, SeveralInOneRunAreEachAsInARunOfTheirOwn) {
  // This must be the order in which a run with --twilight all lists its horizons, since h indexes
  // that array too. Indexes 1 and 2 are the two horizons of the civil,nautical run.
  const std::vector<std::string> horizons = {"sun", "civil", "nautical", "astronomical", "golden", "blue"};
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.name);
    const nlohmann::json sun = JsonDays(place.args);
    const nlohmann::json all = JsonDays(Joined(place.args, {"--twilight", "all"}));
    const nlohmann::json list = JsonDays(Joined(place.args, {"--twilight", "civil,nautical"}));
    ASSERT_EQ(all.size(), sun.size());
    for (std::size_t h = 0; h < horizons.size(); ++h) {
      SCOPED_TRACE(horizons[h]);
      // The sun needs no run of its own: without --twilight it is the horizon reported, which the
      // check of the name below confirms for h = 0.
      const nlohmann::json alone = h == 0 ? sun : JsonDays(Joined(place.args, {"--twilight", horizons[h]}));
      for (std::size_t d = 0; d < sun.size(); ++d) {
        SCOPED_TRACE(sun[d].at("date").get<std::string>());
        EXPECT_EQ(EventsOf(all[d], horizons[h]), EventsOf(alone[d], horizons[h]));
        EXPECT_EQ(all[d].at("horizons").at(h), alone[d].at("horizons").at(0));
        EXPECT_EQ(alone[d].at("horizons").at(0).at("horizon"), horizons[h]);
        EXPECT_EQ(alone[d].at("day_length"), sun[d].at("day_length")) << "the sun's, under any twilight";
        EXPECT_EQ(alone[d].at("noon"), sun[d].at("noon"));
        if (h == 1 || h == 2) {
          EXPECT_EQ(EventsOf(list[d], horizons[h]), EventsOf(alone[d], horizons[h]));
        }
      }
    }
    for (const nlohmann::json& day : all) {
      // Text order is time order here, as the date and clock time come first in fixed width, and
      // Moscow's change only moves the clock forward. The empty string sorts before any time, so
      // the first event passes.
      std::string last;
      for (const nlohmann::json& event : day.at("events")) {
        EXPECT_LE(last, event.at("time").get<std::string>()) << "the events in the order of their times";
        last = event.at("time");
      }
    }
  }
}

TEST(Horizons, DayLengthIsTheSunsAndTheTwilightHasItsOwn) {
  const std::vector<std::string> oulu = kPlaces[0].args;
  // The Oulu list already ends in --days 3. The later --days 1 wins, as the single row of the csv
  // below shows.
  const nlohmann::json golden = JsonDays(Joined(oulu, {"--twilight", "golden", "--days", "1"}));
  EXPECT_EQ(golden[0].at("day_length"), 214) << "10:29 to 14:03";
  // The golden edge lies 84° from the zenith, 6° above the horizon, and the sun in Oulu does not
  // climb that high on this date. The golden summary and length say so, while day_length keeps the
  // sun's 3 h 34 min, 214 minutes.
  EXPECT_EQ(golden[0].at("summary"), "always_down");
  EXPECT_EQ(golden[0].at("horizons")[0].at("horizon_length"), 0);
  // The whole output is compared, so a column added or moved fails here. A day without a golden
  // event still gets a row, with always_down as the event and time, azimuth and local_time empty.
  const CliResult csv = RunCli(Joined(oulu, {"--twilight", "golden", "--days", "1", "--format", "csv"}));
  EXPECT_EQ(
      csv.out,
      "date,latitude,longitude,zone,event,time,azimuth,local_time,noon,noon_2,day_length,horizon,"
      "horizon_length,elevation,place\n"
      "2026-12-21,65.01,25.47,Europe/Helsinki,always_down,,,,2026-12-21T12:16+02:00,,214,golden,0,0,given\n");
  const CliResult text = RunCli(Joined(oulu, {"--twilight", "golden", "--days", "1"}));
  EXPECT_EQ(text.out,
            "Источник: given Высота: 0 м\n"
            "Широта: 65.01 Долгота: 25.47 Зона: Europe/Helsinki Дата: 21/12/2026 Горизонт: Золотой час\n"
            "Золотой час: солнце весь день ниже края в 84° от зенита\n\n");
}

TEST(Horizons, AWaitTakesTheFirstEventOfItsList) {
  // Joined puts these after the row's arguments, so that wait and its event come first. --now
  // fixes the instant, which makes the printed times repeatable.
  const std::vector<std::string> moscow = {"--lat",  "55.7558",       "--lon", "37.6173",
                                           "--tz",   "Europe/Moscow", "--now", "2026-12-22T12:00+03:00",
                                           "--print"};
  // The earliest time decides, not the position in --twilight: the first row lists nautical first,
  // yet civil's 16:45 comes before nautical's 17:34.
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* out;
  } rows[] = {
      {"civil's dusk before nautical's",
       {"wait", "dusk", "--twilight", "nautical,civil"},
       "2026-12-22T16:45+03:00\n"},
      {"the sunset before both",
       {"wait", "set", "--twilight", "civil,sun,nautical"},
       "2026-12-22T15:58+03:00\n"},
      {"nautical alone", {"wait", "dusk", "--twilight", "nautical"}, "2026-12-22T17:34+03:00\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(Joined(row.args, moscow));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, row.out);
  }
}

// A calendar of several horizons: each event once, named after its horizon, read back by icalendar.
TEST(Horizons, ACalendarHoldsTheEventsOfEachHorizon) {
  const CliResult result = RunCli({"--lat", "55.7558", "--lon", "37.6173", "--tz", "Europe/Moscow", "--date",
                                   "2026-12-22", "--twilight", "sun,civil,golden", "--format", "ics"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::string missing;
  const std::optional<nlohmann::json> parsed = testing_ics::ParsedByPython(result.out, missing);
  if (!parsed) GTEST_SKIP() << missing;
  EXPECT_EQ((*parsed)["errors"], nlohmann::json::array());
  // A multiset keeps repeats, so a summary written twice fails the comparison below. The set
  // catches two events with one uid, as insert then returns false.
  std::multiset<std::string> summaries;
  std::set<std::string> uids;
  for (const nlohmann::json& event : (*parsed)["events"]) {
    summaries.insert(event["summary"].get<std::string>());
    EXPECT_TRUE(uids.insert(event["uid"].get<std::string>()).second) << event["uid"];
  }
  EXPECT_EQ(summaries, (std::multiset<std::string>{"Sunrise", "Sunset", "Dawn (civil)", "Dusk (civil)",
                                                   "Dawn (golden)", "Dusk (golden)"}));
}

// A date the clocks skip says so in every format, in the same words.
TEST(SkippedDate, EveryFormatSaysSo) {
  // Samoa crossed the date line at the end of 29 December 2011, so its clocks went straight to the
  // 31st. The skipped 30th still counts as one of the three days and comes out as the second.
  const std::vector<std::string> apia = {"--tz", "Pacific/Apia", "--date", "2011-12-29", "--days", "3"};
  const nlohmann::json json = JsonDays(apia);
  ASSERT_EQ(json.size(), 3u);
  EXPECT_EQ(json[0].at("skipped"), false);
  EXPECT_EQ(json[1].at("skipped"), true);
  EXPECT_EQ(json[1].at("date"), "2011-12-30");
  EXPECT_EQ(json[1].at("events"), nlohmann::json::array());
  EXPECT_TRUE(json[1].at("day_length").is_null());
  EXPECT_EQ(json[2].at("skipped"), false);

  const CliResult csv = RunCli(Joined(apia, {"--format", "csv"}));
  // The line breaks at both ends pin the whole row: skipped as the event, eight empty columns from
  // time to horizon_length, then the height and the source.
  EXPECT_NE(csv.out.find("\n2011-12-30,-13.833333,-171.733333,Pacific/Apia,skipped,,,,,,,,,0,zone1970.tab\n"),
            std::string::npos)
      << csv.out;

  const CliResult text = RunCli(Joined(apia, {"--twilight", "sun,civil"}));
  EXPECT_NE(text.out.find("Дата: 30/12/2011\nThe clocks skip this date\n\n"), std::string::npos) << text.out;

  const CliResult ics =
      RunCli(Joined({"--tz", "Pacific/Apia", "--date", "2011-12-30", "--format", "ics"}, {}));
  ASSERT_EQ(ics.status, 0) << ics.err;
  std::string missing;
  const std::optional<nlohmann::json> parsed = testing_ics::ParsedByPython(ics.out, missing);
  if (!parsed) GTEST_SKIP() << missing;
  EXPECT_EQ((*parsed)["errors"], nlohmann::json::array());
  ASSERT_EQ((*parsed)["events"].size(), 1u) << "a calendar of the date alone still has its event";
  const nlohmann::json& event = (*parsed)["events"][0];
  EXPECT_EQ(event["summary"], "The clocks skip this date");
  EXPECT_EQ(event["dtstart"], "2011-12-30");
  // The end of an all-day event is the day after its last, so the 30th alone ends on the 31st.
  EXPECT_EQ(event["dtend"], "2011-12-31");
}

// The height of --elevation and the place's source in every format.
TEST(Elevation, EveryFormatShowsItAndThePlacesSource) {
  const std::vector<std::string> hut = {"--lat",         "46.55",  "--lon",      "7.98",        "--tz",
                                        "Europe/Zurich", "--date", "2026-12-22", "--elevation", "1500"};
  EXPECT_EQ(JsonDays(hut)[0].at("elevation"), 1500);
  const CliResult csv = RunCli(Joined(hut, {"--format", "csv"}));
  EXPECT_NE(csv.out.find(",1500,given\n"), std::string::npos) << csv.out;
  const CliResult text = RunCli(hut);
  EXPECT_TRUE(text.out.starts_with("Источник: given Высота: 1500 м\n")) << text.out;
  const CliResult ics = RunCli(Joined(hut, {"--format", "ics"}));
  EXPECT_NE(ics.out.find("1500 m up"), std::string::npos) << ics.out;
  // With a zone alone the coordinates come from the zone table, so the source is the table's name
  // instead of given, and the height is 0 without --elevation.
  const CliResult zone = RunCli({"--tz", "Asia/Kolkata", "--date", "2026-06-21"});
  EXPECT_TRUE(zone.out.starts_with("Источник: zone1970.tab Высота: 0 м\n")) << zone.out;
}

}  // namespace

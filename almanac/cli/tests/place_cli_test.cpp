/*
 * Runs the command line for a place given by coordinates, a zone or a fixed offset, and compares
 * its status, output and error text with expected values. Most tests are tables: each row holds
 * the arguments, RunCli runs them, and the loop checks what comes back, with the row's name traced
 * into a failure. Runs whose days matter ask for json, which DaysOf folds into one short line a
 * day, while the tests of the output forms compare the raw text. The tests of the local zone and
 * of today's date set up the environment or a fixed clock before the run.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>
#include <sstream>

#include <date/date.h>

#include "almanac/cli/tests/cli_run.h"
#include "almanac/place/tests/still_clock.h"
#include "almanac/text/clock_text.h"
#include "testing/scoped_environment.h"

namespace {

// Each day of a json result on one line: "2026-03-29 rise 06:48+02:00 set 19:35+02:00 noon 13:11+02:00 767".
std::vector<std::string> DaysOf(const std::string& json) {
  // Summaries and nulls get their own words, so that a day without events still yields a line to
  // compare: polar night ends in "always_down noon 11:56+01:00 0", a skipped date in "noon null
  // null". A missing key makes at() throw, which fails the test instead of giving a shortened
  // line.
  std::vector<std::string> days;
  for (const auto& day : nlohmann::json::parse(json)) {
    std::string line = day.at("date").get<std::string>();
    // Kept apart because line grows below, while each event's date is compared with the day's own.
    const std::string date = line;
    for (const auto& event : day.at("events")) {
      const std::string time = event.at("time").get<std::string>();
      // An event's clock time is on its own day, except one in the scan's last half minute.
      line += " " + event.at("kind").get<std::string>() + " " +
              (time.substr(0, 10) == date ? "" : time.substr(0, 11)) + time.substr(11);
    }
    // The summary is null on a day that has crossings, and on a skipped date too; neither adds a
    // word to the line.
    if (!day.at("summary").is_null()) line += " " + day.at("summary").get<std::string>();
    // Cuts the date and the T off the noon, as for the events: 2026-03-29T13:11+02:00 leaves
    // 13:11+02:00. The date is dropped without being compared, so a noon on a wrong date would not
    // show here.
    line += " noon " + (day.at("noon").is_null() ? "null" : day.at("noon").get<std::string>().substr(11));
    // The day length is in minutes: a rising at 06:48 and a setting at 19:35 give 12 h 47 min,
    // 767. Zero and null differ: 0 is a day without daylight, null a day that did not exist.
    line += " " + (day.at("day_length").is_null() ? "null" : std::to_string(day.at("day_length").get<int>()));
    days.push_back(line);
  }
  return days;
}

struct DaysCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> days;
};

// Puts the format ahead of the row's own arguments, so that the rows list only what sets them
// apart. The vector is taken by value, since it is changed and handed back.
std::vector<std::string> Json(std::vector<std::string> args) {
  args.insert(args.begin(), {"--format", "json"});
  return args;
}

TEST(PlaceCli, EachLocalDayHasItsEventsOnTheZonesClock) {
  // Rows around a change of clocks mostly list the days on either side, to show that the offset
  // turns on the right date and no day is lost or doubled. The day length has to ignore the jump:
  // Santiago's 25-hour 2026-04-04 runs from 07:57 to 19:34, 697 minutes. Where the sun sets before
  // it rises, the length is what remains of the day: down from 00:12 to 01:17 is 65 minutes, and
  // 1440 less 65 is 1375.
  const DaysCase rows[] = {
      {"fixed whole offset: the six fields' times",
       Json({"--lat", "55", "--lon", "37", "--utc-offset", "+03:00", "--date", "2000-03-21"}),
       {"2000-03-21 rise 06:32+03:00 set 18:48+03:00 noon 12:39+03:00 736"}},
      {"fixed offset west of Greenwich, hemisphere letters",
       Json({"--lat", "33.8688S", "--lon", "70.6667W", "--utc-offset", "-04:00", "--date", "2026-06-21"}),
       {"2026-06-21 rise 07:48-04:00 set 17:41-04:00 noon 12:45-04:00 593"}},
      {"Berlin, spring: a day of 23 hours",
       Json({"--tz", "Europe/Berlin", "--date", "2026-03-28", "--days", "3"}),
       {"2026-03-28 rise 05:51+01:00 set 18:34+01:00 noon 12:12+01:00 763",
        "2026-03-29 rise 06:48+02:00 set 19:35+02:00 noon 13:11+02:00 767",
        "2026-03-30 rise 06:46+02:00 set 19:37+02:00 noon 13:11+02:00 771"}},
      {"Berlin, autumn: a day of 25 hours",
       Json({"--tz", "Europe/Berlin", "--date", "2026-10-24", "--days", "3"}),
       {"2026-10-24 rise 07:48+02:00 set 17:53+02:00 noon 12:51+02:00 605",
        "2026-10-25 rise 06:50+01:00 set 16:51+01:00 noon 11:51+01:00 601",
        "2026-10-26 rise 06:52+01:00 set 16:49+01:00 noon 11:51+01:00 597"}},
      {"Berlin after the zone file's last listed year: its rule, spring",
       Json({"--tz", "Europe/Berlin", "--date", "2040-03-24", "--days", "3"}),
       {"2040-03-24 rise 05:59+01:00 set 18:28+01:00 noon 12:13+01:00 749",
        "2040-03-25 rise 06:56+02:00 set 19:29+02:00 noon 13:12+02:00 753",
        "2040-03-26 rise 06:54+02:00 set 19:31+02:00 noon 13:12+02:00 757"}},
      {"and autumn",
       Json({"--tz", "Europe/Berlin", "--date", "2040-10-27", "--days", "3"}),
       {"2040-10-27 rise 07:55+02:00 set 17:45+02:00 noon 12:50+02:00 590",
        "2040-10-28 rise 06:56+01:00 set 16:43+01:00 noon 11:50+01:00 587",
        "2040-10-29 rise 06:58+01:00 set 16:41+01:00 noon 11:50+01:00 583"}},
      {"New York, spring",
       Json({"--tz", "America/New_York", "--date", "2026-03-08"}),
       {"2026-03-08 rise 07:19-04:00 set 18:55-04:00 noon 13:07-04:00 696"}},
      {"New York, autumn",
       Json({"--tz", "America/New_York", "--date", "2026-11-01"}),
       {"2026-11-01 rise 06:26-05:00 set 16:52-05:00 noon 11:40-05:00 626"}},
      {"Sydney, autumn in April",
       Json({"--tz", "Australia/Sydney", "--date", "2026-04-05"}),
       {"2026-04-05 rise 06:10+10:00 set 17:45+10:00 noon 11:58+10:00 695"}},
      {"Sydney, spring in October",
       Json({"--tz", "Australia/Sydney", "--date", "2026-10-04"}),
       {"2026-10-04 rise 06:29+11:00 set 19:00+11:00 noon 12:44+11:00 751"}},
      {"Santiago, autumn: the clocks go back at midnight, 25 hours",
       Json({"--tz", "America/Santiago", "--date", "2026-04-04", "--days", "2"}),
       {"2026-04-04 rise 07:57-03:00 set 19:34-03:00 noon 13:46-03:00 697",
        "2026-04-05 rise 06:58-04:00 set 18:32-04:00 noon 12:45-04:00 694"}},
      {"Santiago, spring: midnight is skipped, the day starts at 1:00",
       Json({"--tz", "America/Santiago", "--date", "2026-09-05", "--days", "2"}),
       {"2026-09-05 rise 06:55-04:00 set 18:28-04:00 noon 12:41-04:00 693",
        "2026-09-06 rise 07:54-03:00 set 19:29-03:00 noon 13:41-03:00 695"}},
      {"Santiago after the zone file's last listed year: autumn",
       Json({"--tz", "America/Santiago", "--date", "2040-04-07", "--days", "2"}),
       {"2040-04-07 rise 08:00-03:00 set 19:29-03:00 noon 13:45-03:00 689",
        "2040-04-08 rise 07:00-04:00 set 18:28-04:00 noon 12:44-04:00 688"}},
      {"and spring",
       Json({"--tz", "America/Santiago", "--date", "2040-09-01", "--days", "2"}),
       {"2040-09-01 rise 07:00-04:00 set 18:26-04:00 noon 12:42-04:00 686",
        "2040-09-02 rise 07:58-03:00 set 19:26-03:00 noon 13:42-03:00 688"}},
      {"Kolkata, half an hour",
       Json({"--tz", "Asia/Kolkata", "--date", "2026-06-21"}),
       {"2026-06-21 rise 04:53+05:30 set 18:24+05:30 noon 11:38+05:30 811"}},
      {"Kathmandu, a quarter hour",
       Json({"--tz", "Asia/Kathmandu", "--date", "2026-06-21"}),
       {"2026-06-21 rise 05:09+05:45 set 19:02+05:45 noon 12:06+05:45 833"}},
      {"St John's, half an hour west, summer and winter",
       Json({"--tz", "America/St_Johns", "--date", "2026-06-21"}),
       {"2026-06-21 rise 05:03-02:30 set 21:02-02:30 noon 13:03-02:30 959"}},
      {"St John's in winter",
       Json({"--tz", "America/St_Johns", "--date", "2026-12-21"}),
       {"2026-12-21 rise 07:46-03:30 set 16:12-03:30 noon 11:59-03:30 506"}},
      {"Adelaide in winter",
       Json({"--tz", "Australia/Adelaide", "--date", "2026-06-21"}),
       {"2026-06-21 rise 07:23+09:30 set 17:12+09:30 noon 12:17+09:30 589"}},
      {"Adelaide in summer",
       Json({"--tz", "Australia/Adelaide", "--date", "2026-12-21"}),
       {"2026-12-21 rise 05:58+10:30 set 20:29+10:30 noon 13:14+10:30 871"}},
      {"polar night: no event, noon still, no daylight",
       Json({"--lat", "78.2232", "--lon", "15.6267", "--tz", "Europe/Oslo", "--date", "2026-12-21"}),
       {"2026-12-21 always_down noon 11:56+01:00 0"}},
      {"polar day",
       Json({"--lat", "78.2232", "--lon", "15.6267", "--tz", "Europe/Oslo", "--date", "2026-06-21"}),
       {"2026-06-21 always_up noon 12:59+02:00 1440"}},
      {"setting before rising: the day length sums the day's two stretches with the sun up",
       Json({"--lat", "69", "--lon", "33", "--utc-offset", "+03:00", "--date", "2000-05-20"}),
       {"2000-05-20 set 00:12+03:00 rise 01:17+03:00 noon 12:45+03:00 1375"}},
      {"a date the zone skipped: no event, no summary, no time, not even none",
       Json({"--tz", "Pacific/Apia", "--date", "2011-12-29", "--days", "3"}),
       {"2011-12-29 rise 07:01-10:00 set 19:57-10:00 noon 13:29-10:00 776", "2011-12-30 noon null null",
        "2011-12-31 rise 07:01+14:00 set 19:58+14:00 noon 13:30+14:00 777"}},
      {"the last half minute's event is the next day's midnight on the clock",
       Json({"--lat", "55", "--lon", "64", "--utc-offset", "+10:00", "--date", "2000-03-21"}),
       {"2000-03-21 rise 11:44+10:00 set 2000-03-22T00:00+10:00 noon 17:51+10:00 736"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // Compares whole lists, so a day too many, a day missing or two days out of order fail as well
    // as a wrong time.
    EXPECT_EQ(DaysOf(result.out), row.days);
  }
}

// A day with no rising or no setting names, in the json, the dates of the
// crossings around its stretch, as PyEphem has them: the last before it and
// the first after it.
TEST(PlaceCli, ADayWithoutARisingOrASettingNamesItsStretchsEnds) {
  // The ends can lie far outside the one day asked for, even in the next year, so they cannot come
  // from that day's events alone. In the last row the sun rises on 2026-05-16 and sets after
  // midnight: the stretch begins on the asked day itself and ends on the next.
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* began;
    const char* ends;
  } rows[] = {
      {"polar day", Json({"--lat", "69.65", "--lon", "18.96", "--tz", "Europe/Oslo", "--date", "2026-06-01"}),
       "2026-05-18", "2026-07-26"},
      {"polar night into the next year",
       Json({"--lat", "69.65", "--lon", "18.96", "--tz", "Europe/Oslo", "--date", "2026-12-01"}),
       "2026-11-27", "2027-01-15"},
      {"the southern polar day",
       Json({"--lat", "77.85S", "--lon", "166.67E", "--tz", "Antarctica/McMurdo", "--date", "2026-12-20"}),
       "2026-10-23", "2027-02-20"},
      {"a day that rises and does not set",
       Json({"--lat", "69.65", "--lon", "18.96", "--tz", "Europe/Oslo", "--date", "2026-05-16"}),
       "2026-05-16", "2026-05-17"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(row.args);
    // An assertion that ends the test, because parsing the empty output of a failed run would
    // throw and hide the error text.
    ASSERT_EQ(result.status, 0) << result.err;
    // Without --days the run covers one day, so the array's first element is the whole answer.
    const nlohmann::json day = nlohmann::json::parse(result.out).at(0);
    EXPECT_EQ(day.at("stretch_began"), row.began);
    EXPECT_EQ(day.at("stretch_ends"), row.ends);
  }
}

// A crossing at the very moment the clocks change is seen by the scans of both offsets: swept across that
// moment, the day always has exactly one rising and one setting.
TEST(PlaceCli, ACrossingAtTheChangeOfTheClocksCountsOnce) {
  // On the equator the sun rises and sets every day, so the expected count stays the same through
  // the whole sweep. A degree of longitude moves the rising by four minutes: the four degrees of
  // the Berlin rows carry it through about 16 minutes, the two of Lord Howe through about 8.
  const struct {
    const char* name;
    const char* zone;
    const char* date;
    // Whole hundredths of a degree let the loop count in integers, so no rounding error builds up
    // and both ends are reached exactly. The step of 2 is 0.02 degrees, which moves the sun's
    // times by about 4.8 seconds, much finer than the printed minute.
    int fromCentidegrees;  // of longitude, the sweep's ends
    int toCentidegrees;
  } rows[] = {{"spring", "Europe/Berlin", "2026-03-29", 7400, 7800},
              {"autumn", "Europe/Berlin", "2026-10-25", 6800, 7200},
              {"half an hour back", "Australia/Lord_Howe", "2026-04-05", -13600, -13400}};
  for (const auto& row : rows) {
    // There the sun rises within the sweep at the moment the clocks change.
    for (int centidegrees = row.fromCentidegrees; centidegrees <= row.toCentidegrees; centidegrees += 2) {
      // Dividing by 100.0 keeps the fraction, 7402 giving 74.020000; a division of integers would
      // run the same whole degree again and again and step over the moment looked for.
      const std::string longitude = std::to_string(centidegrees / 100.0);
      SCOPED_TRACE(std::string(row.name) + " at " + longitude);
      const CliResult result =
          RunCli(Json({"--lat", "0", "--lon", longitude, "--tz", row.zone, "--date", row.date}));
      ASSERT_EQ(result.status, 0);
      const auto events = nlohmann::json::parse(result.out).at(0).at("events");
      // A crossing counted by both scans would make three events, one missed by both would leave
      // one. The test has to stop here on a wrong count, since the next lines read elements 0 and
      // 1.
      ASSERT_EQ(events.size(), 2u);
      // The order matters too: the rising near the change comes first, the setting about twelve
      // hours later on the same date.
      EXPECT_EQ(events.at(0).at("kind"), "rise");
      EXPECT_EQ(events.at(1).at("kind"), "set");
    }
  }
}

// Compares the output byte for byte, so a change of a column, a key, the spacing or a line end
// shows up here. The first row also checks both sexagesimal spellings of an angle: 55:45:21N is 55
// + 45/60 + 21/3600 = 55.755833, and 37°37′02″E is 37.617222. In the json row horizon_length spans
// dawn 05:12 to dusk 20:35, 923 minutes, while day_length stays that of the sun's own rising and
// setting, 865, though only the civil horizon was asked for.
TEST(PlaceCli, OutputNamesThePlaceAndKeepsTheLineForms) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string out;
  } rows[] = {
      {"text: the window's lines, decimal degrees and the zone's name",
       {"--lat", "55:45:21N", "--lon", "37°37′02″E", "--tz", "Europe/Moscow", "--date", "2026-12-22"},
       "Источник: given Высота: 0 м\n"
       "Широта: 55.755833 Долгота: 37.617222 Зона: Europe/Moscow Дата: 22/12/2026\n"
       "Восход солнца в  8:58, азимут 133.3\nЗаход солнца в 15:58, азимут 226.7\n\n"},
      {"text: the zone's own place from zone1970.tab",
       {"--tz", "Asia/Kolkata", "--date", "2026-06-21"},
       "Источник: zone1970.tab Высота: 0 м\n"
       "Широта: 22.533333 Долгота: 88.366667 Зона: Asia/Kolkata Дата: 21/6/2026\n"
       "Восход солнца в  4:53, азимут 64.1\nЗаход солнца в 18:24, азимут 295.9\n\n"},
      {"csv: the columns of the six fields and the place's",
       {"--format", "csv", "--tz", "Asia/Kolkata", "--date", "2026-06-21"},
       "date,latitude,longitude,zone,event,time,azimuth,local_time,noon,noon_2,day_length,horizon,"
       "horizon_length,elevation,place\n"
       "2026-06-21,22.533333,88.366667,Asia/"
       "Kolkata,rise,04:53,64.1,2026-06-21T04:53+05:30,2026-06-21T11:38+05:30,,"
       "811,sun,811,0,zone1970.tab\n"
       "2026-06-21,22.533333,88.366667,Asia/"
       "Kolkata,set,18:24,295.9,2026-06-21T18:24+05:30,2026-06-21T11:38+05:30,,"
       "811,sun,811,0,zone1970.tab\n"},
      {"csv: a summary row and a fixed offset",
       {"--format", "csv", "--lat", "78.2232", "--lon", "15.6267", "--utc-offset", "+01:00", "--date",
        "2026-12-21"},
       "date,latitude,longitude,zone,event,time,azimuth,local_time,noon,noon_2,day_length,horizon,"
       "horizon_length,elevation,place\n"
       "2026-12-21,78.2232,15.6267,+01:00,always_down,,,,2026-12-21T11:56+01:00,,0,sun,0,0,given\n"},
      {"json: today's keys and the place's",
       {"--format", "json", "--twilight", "civil", "--lat", "-33.8688", "--lon", "151.2093", "--tz",
        "Australia/Sydney", "--date", "2026-12-22"},
       "[\n{\"date\":\"2026-12-22\",\"latitude\":-33.8688,\"longitude\":151.2093,\"zone\":\"Australia/"
       "Sydney\","
       "\"place\":\"given\",\"elevation\":0,\"zenith\":96,\"events\":[{\"kind\":\"dawn\",\"hour\":5,"
       "\"minute\":12,\"azimuth\":123.5,\"time\":\"2026-12-22T05:12+11:00\",\"horizon\":\"civil\"},"
       "{\"kind\":\"dusk\",\"hour\":20,\"minute\":35,\"azimuth\":236.5,\"time\":\"2026-12-22T20:35+11:00\","
       "\"horizon\":\"civil\"}],\"summary\":null,\"horizons\":[{\"horizon\":\"civil\",\"zenith\":96,"
       "\"summary\":null,\"horizon_length\":923}],\"noon\":\"2026-12-22T12:54+11:00\",\"noon_2\":null,\"day_"
       "length\":865,"
       "\"skipped\":false}\n]\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 0);
    // Output that is right but comes with a message on the error stream fails as well.
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, row.out);
  }
}

TEST(PlaceCli, AZoneWithoutALineInZone1970HasItsPlaceFromZoneTabOrItsLink) {
  const struct {
    const char* zone;
    double latitude;
    double longitude;
    const char* table;
  } rows[] = {
      {"Asia/Kolkata", 22.533333, 88.366667, "zone1970.tab"},
      {"Europe/Oslo", 59.916667, 10.75, "zone.tab"},            // folded into Europe/Berlin in zone1970.tab
      {"Asia/Calcutta", 22.533333, 88.366667, "zone1970.tab"},  // an old name, linked to Asia/Kolkata
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.zone);
    const CliResult result = RunCli(Json({"--tz", row.zone, "--date", "2026-06-21"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const auto day = nlohmann::json::parse(result.out).at(0);
    // The zone keeps the name it was asked by: Asia/Calcutta takes Asia/Kolkata's place but is not
    // renamed to it.
    EXPECT_EQ(day.at("zone"), row.zone);
    // Compared exactly, which works because the output is rounded to six decimals: 22 degrees 32
    // minutes is printed as 22.533333 and parses to the same double as the literal.
    EXPECT_EQ(day.at("latitude"), row.latitude);
    EXPECT_EQ(day.at("longitude"), row.longitude);
    EXPECT_EQ(day.at("place"), row.table);
  }
}

TEST(PlaceCli, WithoutAZoneTheSystemsLocalZoneIsUsed) {
  // Has to be set before the run and stay in scope until the run is over, since the zone is looked
  // up during it.
  const ScopedEnvironment zone("TZ", "Asia/Kathmandu");
  const CliResult result = RunCli(Json({"--lat", "27.7167", "--lon", "85.3167", "--date", "2026-06-21"}));
  EXPECT_EQ(result.status, 0);
  // The same line as the Kathmandu row with --tz gives above: a zone found through TZ must lead to
  // the same times as a named one.
  EXPECT_EQ(DaysOf(result.out),
            std::vector<std::string>{"2026-06-21 rise 05:09+05:45 set 19:02+05:45 noon 12:06+05:45 833"});
  // The times alone would also fit a fixed offset of +05:45; the name shows that the zone itself
  // was found.
  EXPECT_EQ(nlohmann::json::parse(result.out).at(0).at("zone"), "Asia/Kathmandu");
}

// The rows put one instant on different dates: 10:00Z is 00:00 on the 23rd at +14:00 and 22:00 on
// the 21st at -12:00. For Berlin 23:30Z is 00:30 on the 29th, still at +01:00, because the clocks
// change only at 01:00Z.
TEST(PlaceCli, WithoutADateTodayOnTheZonesClockIsUsed) {
  const struct {
    const char* name;
    const char* now;
    // The options that choose the clock, added to a place that is the same for all rows.
    std::vector<std::string> clock;
    const char* date;
  } rows[] = {
      {"fourteen hours ahead is already tomorrow",
       "2026-12-22T10:00Z",
       {"--utc-offset", "+14:00"},
       "2026-12-23"},
      {"twelve hours behind is still yesterday",
       "2026-12-22T10:00Z",
       {"--utc-offset", "-12:00"},
       "2026-12-21"},
      {"universal time's midnight", "2026-12-22T00:00Z", {"--utc-offset", "+00:00"}, "2026-12-22"},
      {"a zone's midnight before its clocks change",
       "2026-03-28T23:30Z",
       {"--tz", "Europe/Berlin"},
       "2026-03-29"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto now = tavrel::ParseIsoInstant(row.now);
    // The instant is dereferenced next, so a row whose text does not parse has to end the test
    // here.
    ASSERT_TRUE(now);
    // Takes the place of the real time, which would give another date on each day the test is run.
    testing_clock::StillClock clock(*now);
    // The place is fixed at 0, 0 because today's date depends on the offset alone. Berlin's row
    // gives it too, so there --tz serves only as the clock.
    std::vector<std::string> args = {"--lat", "0", "--lon", "0"};
    args.insert(args.end(), row.clock.begin(), row.clock.end());
    const CliResult result = RunCli(Json(args), clock);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(nlohmann::json::parse(result.out).at(0).at("date"), row.date);
  }
}

// Several rows lie just past a limit, such as 90.5, -180.01, +14:30 or minutes of 60, so that a
// bound set too wide is noticed. Others have parts that are valid one by one but not together: a
// sign with a letter, a zone with an offset, a place with the six fields.
TEST(PlaceCli, BadPlaceInputIsOneLineNamingItAndStatusTwo) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    // A part of the message, not all of it, so its wording may change around it. Some rows ask for
    // the bad value in quotes, others only for the name of the option at fault.
    const char* says;
  } rows[] = {
      {"latitude beyond 90",
       {"--lat", "90.5", "--lon", "0", "--utc-offset", "+00:00"},
       "--lat takes degrees"},
      {"latitude south beyond 90", {"--lat", "91S", "--lon", "0", "--utc-offset", "+00:00"}, "not \"91S\""},
      {"longitude beyond 180",
       {"--lat", "0", "--lon", "-180.01", "--utc-offset", "+00:00"},
       "--lon takes degrees"},
      {"longitude with the latitude's letter",
       {"--lat", "0", "--lon", "37N", "--utc-offset", "+00:00"},
       "--lon"},
      {"not an angle", {"--lat", "north", "--lon", "0", "--utc-offset", "+00:00"}, "not \"north\""},
      {"sign and letter", {"--lat", "-33.8S", "--lon", "0", "--utc-offset", "+00:00"}, "--lat"},
      {"minutes of 60", {"--lat", "55:60N", "--lon", "0", "--utc-offset", "+00:00"}, "--lat"},
      {"a colon with nothing after it", {"--lat", "55:N", "--lon", "0", "--utc-offset", "+00:00"}, "--lat"},
      {"infinity is no angle", {"--lat", "inf", "--lon", "0", "--utc-offset", "+00:00"}, "--lat"},
      {"latitude without longitude", {"--lat", "55", "--utc-offset", "+03:00"}, "--lat needs --lon"},
      {"longitude without latitude", {"--lon", "37", "--utc-offset", "+03:00"}, "--lon needs --lat"},
      {"no place at all",
       {"--utc-offset", "+03:00", "--date", "2026-01-01"},
       "a place needs --lat and --lon"},
      {"unknown zone", {"--tz", "Europe/Atlantis"}, "no zone \"Europe/Atlantis\""},
      {"a zone without a place of its own", {"--tz", "Etc/UTC"}, "has no place in zone1970.tab or zone.tab"},
      {"offset beyond 14 hours",
       {"--lat", "0", "--lon", "0", "--utc-offset", "+14:30"},
       "--utc-offset takes"},
      {"offset without a sign", {"--lat", "0", "--lon", "0", "--utc-offset", "03:00"}, "not \"03:00\""},
      {"offset's minutes of 60", {"--lat", "0", "--lon", "0", "--utc-offset", "+03:60"}, "--utc-offset"},
      {"zone and offset together",
       {"--lat", "0", "--lon", "0", "--tz", "Europe/Berlin", "--utc-offset", "+01:00"},
       "exclude each other"},
      {"a date that does not exist",
       {"--lat", "0", "--lon", "0", "--utc-offset", "+00:00", "--date", "2026-02-29"},
       "not \"2026-02-29\""},
      {"a date before the Gregorian years",
       {"--lat", "0", "--lon", "0", "--utc-offset", "+00:00", "--date", "1582-12-31"},
       "--date takes"},
      {"a date in another form",
       {"--lat", "0", "--lon", "0", "--utc-offset", "+00:00", "--date", "22.12.2026"},
       "--date takes"},
      {"place options with the six field texts",
       {"--lat", "55", "--lon", "37", "55", "37", "-3", "21", "3", "2000"},
       "exclude each other"},
      {"a place option without its value", {"--lat", "55", "--lon"}, "--lon needs a value"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 2);
    // Bad input must leave standard output empty, so that a program reading it never takes a
    // message for a result.
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(IsUsageError(result.err)) << result.err;
    EXPECT_NE(result.err.find(row.says), std::string::npos) << result.err;
  }
}

TEST(PlaceCli, HelpShowsThePlaceModeWithExamples) {
  const CliResult result = RunCli({"--help"});
  EXPECT_EQ(result.status, 0);
  // Each text is searched for by itself, so the help may order its parts freely, but an option and
  // its value must stay on one line with a single space between them.
  for (const char* text :
       {"--lat DEGREES", "--lon DEGREES", "--tz NAME", "--utc-offset +HH:MM", "--date YYYY-MM-DD",
        "tavrel-cli --tz Asia/Kolkata", "day_length", "zone1970.tab"}) {
    SCOPED_TRACE(text);
    EXPECT_NE(result.out.find(text), std::string::npos);
  }
}

TEST(PlaceCli, ALocalZoneOutsideTheDatabaseIsBadInput) {
  // Place and date are both given and valid, which leaves the zone as the one thing that can fail.
  const ScopedEnvironment zone("TZ", "Nowhere/Atlantis");
  const CliResult result = RunCli({"--lat", "0", "--lon", "0", "--date", "2026-06-21"});
  // Status 2, the same as for a bad option, though the wrong value came from the environment. The
  // message speaks of the local zone, as no option was given that it could name.
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("local zone"), std::string::npos) << result.err;
}

}  // namespace

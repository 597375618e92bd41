/*
 * Checks the now command, its refusals, the golden and blue horizons in a wait and a calendar, and
 * places chosen by name. Now puts the command before a list of options, and the instant is fixed
 * by --at or by a still clock, so the outputs can be written out in full. PlacesList gives the
 * command a places.txt of the test's own for as long as the object lives. What the zones print is
 * checked against Python's zoneinfo in one call for all rows, and rows that need data the machine
 * lacks lead to a skip.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <date/date.h>
#include <nlohmann/json.hpp>

#include "almanac/cli/tests/cli_run.h"
#include "almanac/place/tests/still_clock.h"
#include "almanac/text/clock_text.h"
#include "testing/python_check.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"

namespace {

const std::vector<std::string> kMoscow = {"--lat", "55.7558", "--lon", "37.6173", "--tz", "Europe/Moscow"};

// The parameter is a copy, so a shared list such as kMoscow stays as it is. The word goes in front
// because the command comes before its options.
std::vector<std::string> Now(std::vector<std::string> args) {
  args.insert(args.begin(), "now");
  return args;
}

TEST(NowCli, TheTextIsTwoLinesForAPerson) {
  const CliResult result = RunCli(Now(Joined(kMoscow, {"--at", "2026-12-22T12:00+03:00"})));
  EXPECT_EQ(result.status, 0) << result.err;
  // At 12:00 the noon of 12:28 is still ahead and comes first, then today's sunset. Today's
  // sunrise has passed, so the one shown is tomorrow's. The asked instant has seconds, while the
  // events stop at the minute.
  EXPECT_EQ(result.out,
            "55.7558 37.6173 Europe/Moscow (given) at 2026-12-22T12:00:00+03:00\n"
            "sun at 10.5805° altitude, azimuth 173.4617°: day; next noon 2026-12-22T12:28+03:00, set "
            "2026-12-22T15:58+03:00, rise 2026-12-23T08:58+03:00\n");
}

TEST(NowCli, TheJsonHasTheSunAndTheNextEvents) {
  // The next rise and set are counted from the instant: at midnight both fall on the same day, at
  // noon the rise is tomorrow's. From 1500 m the rise moves from 08:58 to 08:47 and the set from
  // 15:58 to 16:10. In Longyearbyen the search has to go on for 57 days, from 21 December to 16
  // February.
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* state;
    const char* rise;
    const char* set;
  } rows[] = {
      {"Moscow at noon", Joined(kMoscow, {"--at", "2026-12-22T09:00Z"}), "day", "2026-12-23T08:58+03:00",
       "2026-12-22T15:58+03:00"},
      {"the horizon of 1500 m is lower: earlier rising, later setting",
       Joined(kMoscow, {"--at", "2026-12-22T09:00Z", "--elevation", "1500"}), "day", "2026-12-23T08:47+03:00",
       "2026-12-22T16:10+03:00"},
      {"Moscow at midnight", Joined(kMoscow, {"--at", "2026-12-22T00:00+03:00"}), "night",
       "2026-12-22T08:58+03:00", "2026-12-22T15:58+03:00"},
      {"the polar night's noon is twilight, the sun back in February",
       {"--lat", "78.22", "--lon", "15.65", "--tz", "Arctic/Longyearbyen", "--at", "2026-12-21T12:00+01:00"},
       "nautical",
       "2027-02-16T11:21+01:00",
       "2027-02-16T13:04+01:00"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(Now(Joined(row.args, {"--format", "json"})));
    ASSERT_EQ(result.status, 0) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json.at("state"), row.state);
    EXPECT_EQ(json.at("next").at("rise"), row.rise);
    EXPECT_EQ(json.at("next").at("set"), row.set);
    for (const char* key : {"time", "altitude", "azimuth", "next"}) EXPECT_TRUE(json.contains(key)) << key;
  }
}

TEST(NowCli, WithoutAtItIsTheClocksInstant) {
  // 09:00:07 UTC is 12:00:07 in Moscow. The odd seconds show that the instant is not cut to the
  // minute.
  testing_clock::StillClock clock(date::sys_days{date::year(2026) / 6 / 21} + std::chrono::hours(9) +
                                  std::chrono::seconds(7));
  const CliResult result = RunCli(Now(Joined(kMoscow, {"--format", "json"})), clock);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(nlohmann::json::parse(result.out).at("time"), "2026-06-21T12:00:07+03:00");
}

// The instant now prints is its own to the second, with the offset at it, as zoneinfo reads the zone.
TEST(NowCli, PrintsItsInstantToTheSecondWithTheOffsetThere) {
  // The Berlin rows are one second apart on either side of the change: 00:59:59Z is 01:59:59+01:00
  // and 01:00:00Z is 03:00:00+02:00. A fixed offset is given to Python in seconds, so +12:00 is
  // 43200.
  const struct {
    const char* name;
    std::vector<std::string> place;
    const char* at;
    nlohmann::json zone;  // zoneinfo's question beside the instant: the zone, or the fixed offset
  } rows[] = {
      {"half a minute past",
       {"--lat", "0", "--lon", "0", "--utc-offset", "+00:00"},
       "2026-03-20T06:00:30Z",
       {{"offset", 0}}},
      {"59 seconds past, east of Greenwich",
       {"--lat", "0", "--lon", "0", "--utc-offset", "+12:00"},
       "2026-04-16T23:59:59+12:00",
       {{"offset", 43200}}},
      {"a local mean time of seconds",
       {"--tz", "Europe/Amsterdam"},
       "1890-06-21T12:00Z",
       {{"zone", "Europe/Amsterdam"}}},
      {"a local mean time west of Greenwich",
       {"--tz", "America/New_York"},
       "1880-01-01T12:00:45Z",
       {{"zone", "America/New_York"}}},
      {"the last second before the clocks go forward",
       {"--tz", "Europe/Berlin"},
       "2026-03-29T00:59:59Z",
       {{"zone", "Europe/Berlin"}}},
      {"the first second after",
       {"--tz", "Europe/Berlin"},
       "2026-03-29T01:00:00Z",
       {{"zone", "Europe/Berlin"}}},
      {"a half-hour zone", {"--tz", "Asia/Kolkata"}, "2026-12-22T06:29:31Z", {{"zone", "Asia/Kolkata"}}},
  };
  // The questions are gathered first and sent together, so Python starts once and not once a row.
  nlohmann::json questions = nlohmann::json::array();
  std::vector<std::string> printed;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(Now(Joined(row.place, {"--at", row.at, "--format", "json"})));
    // ASSERT ends the test here, so printed and questions cannot fall out of step with rows. The
    // last loop pairs the three by index.
    ASSERT_EQ(result.status, 0) << result.err;
    printed.push_back(nlohmann::json::parse(result.out).at("time"));
    const auto instant = tavrel::ParseIsoInstant(row.at);
    ASSERT_TRUE(instant);
    // The row's zone or offset is copied and the instant added to it, which gives Python the same
    // moment that --at gave the command.
    nlohmann::json question = row.zone;
    question["instant"] = instant->time_since_epoch().count();
    questions.push_back(question);
  }
  std::string missing;
  const auto answers =
      AnswerOfPythonCheckOnFile(ZONE_CHECK_PATH, questions.dump(), ".json", {"zoneinfo", "python3"}, missing);
  // Without an answer there is nothing to compare with, so the test is skipped with the reason.
  // The checks of status in the loop have been made by then.
  if (!answers) GTEST_SKIP() << missing;
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    SCOPED_TRACE(rows[k].name);
    EXPECT_EQ(printed[k], answers->at(k).get<std::string>());
  }
}

TEST(NowCli, MisuseIsOneLineAndStatusTwo) {
  // The rows without Now check options of the ordinary run, which are refused in the same manner.
  // In the row with no place, --utc-offset gives no coordinates, whereas a --tz would lead to
  // those of its city. The height of 10000.5 must be quoted in the message, so the user sees which
  // value was refused.
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* says;
  } rows[] = {
      {"--at without now", Joined(kMoscow, {"--at", "2026-12-22T12:00Z"}), "--at goes only with now"},
      {"an instant without its zone", Now(Joined(kMoscow, {"--at", "2026-12-22T12:00"})), "--at takes"},
      {"days of now", Now(Joined(kMoscow, {"--days", "2"})), "now takes no --days"},
      {"a date of now", Now(Joined(kMoscow, {"--date", "2026-12-22"})), "now takes no --date"},
      {"a twilight of now", Now(Joined(kMoscow, {"--twilight", "civil"})), "now takes no --twilight"},
      {"a table of now", Now(Joined(kMoscow, {"--format", "csv"})), "now prints --format text or json"},
      {"the six field texts", Now({"55", "37", "-3", "21", "3", "2000"}), "now takes the place options"},
      {"no place", Now({"--utc-offset", "+03:00"}), "a place needs"},
      {"a height below the land", Joined(kMoscow, {"--elevation", "-1"}), "--elevation takes"},
      {"a height above 10 km", Joined(kMoscow, {"--elevation", "10000.5"}), "not \"10000.5\""},
      {"a height that is no number", Joined(kMoscow, {"--elevation", "high"}), "--elevation takes"},
      {"a twilight of another name", Joined(kMoscow, {"--twilight", "sunset"}),
       "--twilight takes civil, nautical, astronomical, golden or blue"},
      {"a place by name and by coordinates", {"--place", "Moscow", "--lat", "1", "--lon", "2"}, "exclude"},
      {"a name no list has", Now({"--place", "Atlantis"}), "no place \"Atlantis\""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 2);
    // Nothing may reach the output of a refused run, since a script reading it could take part of
    // an answer for a whole one.
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(IsUsageError(result.err)) << result.err;
    EXPECT_NE(result.err.find(row.says), std::string::npos) << result.err;
  }
}

TEST(NewHorizons, ReachTheWaitAndTheCalendarToo) {
  // The evening golden hour starts at 14:40, while the sun is still up, and the blue hour at
  // 16:28, after the sunset of 15:58. From 1500 m the same sunset comes at 16:10.
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* says;
  } rows[] = {
      {"the evening's golden hour begins",
       {"wait", "dusk", "--twilight", "golden", "--now", "2026-12-22T12:00+03:00", "--print"},
       "2026-12-22T14:40+03:00\n"},
      {"the blue hour begins",
       {"wait", "dusk", "--twilight", "blue", "--now", "2026-12-22T12:00+03:00", "--print"},
       "2026-12-22T16:28+03:00\n"},
      {"sunset from 1500 m",
       {"wait", "set", "--elevation", "1500", "--now", "2026-12-22T12:00+03:00", "--print"},
       "2026-12-22T16:10+03:00\n"},
      {"the golden hour in a calendar",
       {"--twilight", "golden", "--date", "2026-12-22", "--format", "ics"},
       "SUMMARY:Dusk (golden)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(Joined(row.args, kMoscow));
    EXPECT_EQ(result.status, 0) << result.err;
    // The text is searched and not compared whole, because the calendar row names one line of a
    // longer file.
    EXPECT_NE(result.out.find(row.says), std::string::npos) << result.out;
  }
}

// The user's places.txt in a folder of the test's, as XDG_CONFIG_HOME.
class PlacesList {
 public:
  // The stream is a temporary, so it is closed at the end of its statement and the list is on disk
  // before a command runs. Binary mode keeps the line ends as the test wrote them.
  explicit PlacesList(const std::string& text) : config_("XDG_CONFIG_HOME", folder_.Path().c_str()) {
    std::filesystem::create_directories(folder_ / "tavrel");
    std::ofstream(folder_ / "tavrel/places.txt", std::ios::binary) << text;
  }
  // The command names this path as the source of a place and in its messages about a bad line, so
  // the tests compare against it.
  std::string Path() const { return (folder_ / "tavrel/places.txt").string(); }

 private:
  // This must stay declared before config_, whose initializer uses its path. Members are destroyed
  // in reverse, so config_ also goes before the folder does.
  TemporaryFolder folder_;
  ScopedEnvironment config_;
};

TEST(PlaceByName, FromTheUsersListThenTheZoneTables) {
  // The list holds a Moscow with other coordinates on purpose, so the last row can show that the
  // user's entry hides the table's. It must outlive the runs below, which read it.
  const PlacesList list(
      "# name, latitude, longitude, zone\n"
      "Zürich Hütte, 47:22:37N, 8:32:30E, Europe/Zurich\n"
      "Moscow, 10, 20, +01:00\n");
  // The shown name is the list's or table's spelling and not what was typed, so new york comes
  // back as New York. Degrees, minutes and seconds become decimals with six places: 47:22:37N is
  // 47 + 22/60 + 37/3600 = 47.376944.
  const struct {
    const char* name;
    const char* place;
    const char* shownName;
    double latitude, longitude;
    const char* zone;
    bool fromList;
  } rows[] = {
      {"a city of zone1970.tab", "Sao Paulo", "Sao Paulo", -23.533333, -46.616667, "America/Sao_Paulo",
       false},
      {"its name with the accent", "São Paulo", "Sao Paulo", -23.533333, -46.616667, "America/Sao_Paulo",
       false},
      {"lower case with a space", "new york", "New York", 40.714167, -74.006389, "America/New_York", false},
      {"a city of zone.tab alone", "oslo", "Oslo", 59.916667, 10.75, "Europe/Oslo", false},
      {"the user's own name without its accents", "zurich hutte", "Zürich Hütte", 47.376944, 8.541667,
       "Europe/Zurich", true},
      {"the user's name before the table's", "MOSCOW", "Moscow", 10, 20, "+01:00", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result =
        RunCli(Now({"--place", row.place, "--at", "2026-06-21T12:00Z", "--format", "json"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json.at("name"), row.shownName);
    EXPECT_EQ(json.at("latitude"), row.latitude);
    EXPECT_EQ(json.at("longitude"), row.longitude);
    EXPECT_EQ(json.at("zone"), row.zone);
    // The source is the path of the user's list or the name of the table. One side is made a
    // std::string so that the texts are compared; two plain char pointers would be compared by
    // address.
    EXPECT_EQ(json.at("place"),
              row.fromList ? list.Path()
                           : std::string(row.place == std::string("oslo") ? "zone.tab" : "zone1970.tab"));
  }
}

// Names as people write them, and the old names of the zone database that --tz takes too.
TEST(PlaceByName, MatchesPunctuationAndTheZonesOldNames) {
  const PlacesList list("");  // no list of the user's in the way
  const struct {
    const char* name;
    const char* place;
    const char* zone;
    bool oldName;  // found through the database's links, tzdata.zi
  } rows[] = {
      {"a full stop and an apostrophe", "St. John's", "America/St_Johns", false},
      {"an apostrophe the zone leaves out", "N'Djamena", "Africa/Ndjamena", false},
      {"a typeset apostrophe", "N\u2019Djamena", "Africa/Ndjamena", false},
      {"spaces for hyphens", "port au prince", "America/Port-au-Prince", false},
      {"hyphens for spaces", "dar-es-salaam", "Africa/Dar_es_Salaam", false},
      {"an old name of Kyiv", "Kiev", "Europe/Kyiv", true},
      {"an old name of Ho Chi Minh", "Saigon", "Asia/Ho_Chi_Minh", true},
      {"an old name of Yangon", "Rangoon", "Asia/Yangon", true},
      {"an old spelling of Kathmandu", "Katmandu", "Asia/Kathmandu", true},
      {"a link the tables list under its own name", "Mariehamn", "Europe/Mariehamn", false},
  };
  // The old names need the database's links. A set TZDIR is taken as enough without looking inside
  // it, so the rows run there as well.
  const bool links =
      std::filesystem::is_regular_file("/usr/share/zoneinfo/tzdata.zi") || std::getenv("TZDIR");
  // A row without its data is passed over and remembered, since a skip inside the loop would end
  // the test before the remaining rows.
  bool skipped = false;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.oldName && !links) {
      skipped = true;
      continue;
    }
    const CliResult result =
        RunCli(Now({"--place", row.place, "--at", "2026-06-21T12:00Z", "--format", "json"}));
    ASSERT_EQ(result.status, 0) << result.err;
    // A name that fits one place gives no notice, unlike the names of several places in the next
    // test.
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(nlohmann::json::parse(result.out).at("zone"), row.zone);
  }
  if (skipped) GTEST_SKIP() << "the old names' rows: no /usr/share/zoneinfo/tzdata.zi to read the links of";
}

// A name of several places takes the first and says so, naming the others.
TEST(PlaceByName, ANameOfSeveralPlacesSaysWhichItTookAndTheOthers) {
  const PlacesList list("Moscow, 10, 20, +01:00\n");
  // Each row takes one place with status 0 and must name the other with its table and zone, so the
  // user can ask for that one instead.
  const struct {
    const char* name;
    const char* place;
    const char* zone;
    std::vector<std::string> others;
  } rows[] = {
      {"the user's own before the table's", "moscow", "+01:00", {"Moscow (zone1970.tab, Europe/Moscow)"}},
      {"two zones' old name", "Eastern", "America/Toronto", {"New York (zone1970.tab, America/New_York)"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result =
        RunCli(Now({"--place", row.place, "--at", "2026-06-21T12:00Z", "--format", "json"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(nlohmann::json::parse(result.out).at("zone"), row.zone);
    // The first line break must be the last character, which means exactly one line. An empty text
    // would pass as well, since npos equals 0 - 1 in size_t, and the next check catches that.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_TRUE(result.err.starts_with("tavrel-cli: --place took ")) << result.err;
    for (const std::string& other : row.others)
      EXPECT_NE(result.err.find(other), std::string::npos) << result.err;
  }
}

TEST(PlaceByName, TheDaysOfANamedPlaceSayWhereItCameFrom) {
  const PlacesList list("Hut, 60, 25, Europe/Helsinki\n");
  // The list is also used by a run of days, without now, and its path stands there as the place's
  // source.
  const CliResult result = RunCli({"--place", "hut", "--date", "2026-06-21", "--format", "json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto day = nlohmann::json::parse(result.out).at(0);
  EXPECT_EQ(day.at("place"), list.Path());
  EXPECT_EQ(day.at("zone"), "Europe/Helsinki");
}

TEST(PlaceByName, ABadLineOfTheListIsNamedAndTheGoodOnesStillServe) {
  const PlacesList list("Hut, 60, 25, Europe/Helsinki\nCabin, 95, 25, UTC\n");
  // The message gives the file, the line counted from 1, the line's text and the field at fault:
  // 95 is more than the 90 degrees a latitude can have.
  const std::string fault = list.Path() + ":2: the place \"Cabin, 95, 25, UTC\" latitude \"95\"";
  // A bad line does not stop a lookup that another line answers: the run succeeds, and the fault
  // goes to the errors. When the bad line is the one asked for, the same text comes with status 2.
  const CliResult good = RunCli(Now({"--place", "hut"}));
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_NE(good.err.find("tavrel-cli: " + fault), std::string::npos) << good.err;
  const CliResult bad = RunCli(Now({"--place", "cabin"}));
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find(fault), std::string::npos) << bad.err;
}

}  // namespace

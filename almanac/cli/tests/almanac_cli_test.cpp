/*
 * Runs argument lists through RunCli and compares status, stdout and stderr for text, csv, json
 * and cp1251 output, help, bad usage and floating point faults. Most tests walk a table of rows,
 * with the row's name in a SCOPED_TRACE so that a failure tells which row it was. The expectations
 * fix three statuses: 0 for a finished run, 1 for a fault that leaves the earlier output in place,
 * 2 for bad usage with empty stdout. One equinox day recurs across the formats, so its times must
 * agree between them. The last test starts the built program instead.
 */
#include "almanac/tavrel_cli.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "almanac/cli/tests/cli_run.h"
#include "engine/constants.h"
#include "platform/arithmetic/degree.h"
#include "platform/arithmetic/extended_arithmetic.h"
#include "testing/program_run.h"

namespace {

// Hours and minutes are padded with a space, not a zero, and the empty line at the end belongs to
// the block. The test of the built program compares with this same string, so a change here moves
// both expectations.
const std::string kEquinoxBlock =
    "Широта: 55 Долгота: 37 Зона: -3 Дата: 21/3/2000\n"
    "Восход солнца в  6:31, азимут 88.2\n"
    "Заход солнца в 18:48, азимут 272.1\n"
    "\n";

struct OutputCase {
  const char* name;
  std::vector<std::string> args;
  // An owned string because rows build it as kCsvHeader plus a literal; a const char* into that
  // temporary would dangle before the loop runs.
  std::string out;
};

// The header line repeats the field texts as typed, while the events come from the values read
// from them: "$25" is hexadecimal 37 and "0x15" is 21, so that row has the equinox's times under a
// different header. In a series the date is counted on from the values, so "$1F" is shown as 31
// and the next day as 1/1/2000.
TEST(AlmanacCli, PrintsTheBlockOfTheFieldTexts) {
  const OutputCase rows[] = {
      {"negative zone is a value", {"55", "37", "-3", "21", "3", "2000"}, kEquinoxBlock},
      {"options before the fields",
       {"--days", "1", "--encoding=utf-8", "55", "37", "-3", "21", "3", "2000"},
       kEquinoxBlock},
      {"double dash ends the options", {"--", "55", "37", "-3", "21", "3", "2000"}, kEquinoxBlock},
      {"texts read like the fields",
       {" 55", "$25", "-3", "0x15", "3", "2000"},
       "Широта:  55 Долгота: $25 Зона: -3 Дата: 0x15/3/2000\n"
       "Восход солнца в  6:31, азимут 88.2\nЗаход солнца в 18:48, азимут 272.1\n\n"},
      {"not a number gives the minimum, shown as typed",
       {"-", "", "x", "1", "1", "2000"},
       "Широта: - Долгота:  Зона: x Дата: 1/1/2000\n"
       "Восход солнца в  6: 0, азимут 113.0\nЗаход солнца в 18: 7, азимут 247.0\n\n"},
      {"days in a row cross the month, in plain decimal",
       {"--days", "2", "69", "33", "3", "$1F", "12", "1999"},
       "Широта: 69 Долгота: 33 Зона: 3 Дата: 31/12/1999\nСолнце заходит весь день \n\n"
       "Широта: 69 Долгота: 33 Зона: 3 Дата: 1/1/2000\nСолнце заходит весь день \n\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, row.out);
    EXPECT_EQ(result.err, "");
  }
}

// Printed once, ahead of the first day, however many days follow; the fault test expects it even
// when the series breaks off.
const std::string kCsvHeader = "date,latitude,longitude,zone,event,time,azimuth\n";

// Civil twilight at latitude 55, longitude 37, zone -3, 21 March 2000, worked through the formulas apart
// from the engine: sidereal angle 2.979209892 rad; the sun at the scan's start RA 6.292124557, Dec
// 0.003960882, a day later 6.308024291, 0.010855243; HorizonCos = cos 96 deg = -0.104528463.
//   hour 5:  Alt0 -0.131639066, Alt1 -0.061487044, Alt2 0.011584307; A 0.005838659, B 0.137384714,
//            sqrt(Disc) 0.148151753, E 0.922047, T3 5.930381 -> 5:55; H7 -1.762205 -> azimuth 80.7995
//   hour 19: Alt0 0.059832065, Alt1 -0.014167104, Alt2 -0.086000233; A 0.004332079, B -0.150164377,
//            sqrt(Disc) 0.146671576, E 0.403132, T3 19.411466 -> 19:24; H7 1.767867 -> azimuth 279.6005
// A check by the closed form: cos H = (cos 96 - sin 55 sin 0.0057) / (cos 55 cos 0.0057) gives H = 101.0 deg,
// 6.73 hours either side of noon at 12:39 (halfway between 6:31 and 18:48): 5:56 and 19:23.
const char* const kCivilTwilightRows =
    "2000-03-21,55,37,-3,dawn,05:55,80.8\n"
    "2000-03-21,55,37,-3,dusk,19:24,279.6\n";

// A day gives its events in the order of time, then a summary row when a rising or a setting is
// missing; that row leaves time and azimuth empty but keeps their commas. On 20 May at 69 north
// the setting at 00:12 comes before the rising at 01:16, which a fixed rise-then-set order would
// swap. Unlike the text's header, the fields show values, so " 55" and "$25" come out as 55 and
// 37.
TEST(AlmanacCli, CsvHasARowForEachEventAndSummary) {
  // With a twilight, always_up means the sun stays above that twilight's edge, not above the
  // horizon: on 21 June at 55 north it sinks at midnight to about 180 - 55 - 23.4 = 101.6 degrees
  // from the zenith, short of 108. The 24:00 row holds a time that rounds up to the day's end and
  // still belongs to that date, so it must not turn into 00:00.
  const OutputCase rows[] = {
      {"equinox: rise and set with the values the run used",
       {"--format", "csv", "55", "37", "-3", "21", "3", "2000"},
       kCsvHeader + "2000-03-21,55,37,-3,rise,06:31,88.2\n2000-03-21,55,37,-3,set,18:48,272.1\n"},
      {"values, not the texts as typed",
       {"--format=csv", " 55", "$25", "-3", "0x15", "3", "2000"},
       kCsvHeader + "2000-03-21,55,37,-3,rise,06:31,88.2\n2000-03-21,55,37,-3,set,18:48,272.1\n"},
      {"polar day: the summary with empty time and azimuth",
       {"--format", "csv", "69", "33", "3", "21", "6", "2000"},
       kCsvHeader + "2000-06-21,69,33,3,always_up,,\n"},
      {"polar night",
       {"--format", "csv", "69", "33", "3", "1", "1", "2000"},
       kCsvHeader + "2000-01-01,69,33,3,always_down,,\n"},
      {"rising without setting",
       {"--format", "csv", "69", "33", "-3", "19", "5", "2000"},
       kCsvHeader + "2000-05-19,69,33,-3,rise,01:31,10.8\n2000-05-19,69,33,-3,no_set,,\n"},
      {"setting before rising, zero-padded, azimuth unpadded",
       {"--format", "csv", "69", "33", "-3", "20", "5", "2000"},
       kCsvHeader + "2000-05-20,69,33,-3,set,00:12,352.4\n2000-05-20,69,33,-3,rise,01:16,7.4\n"},
      {"setting without rising",
       {"--format", "csv", "85", "33", "-3", "12", "9", "2000"},
       kCsvHeader + "2000-09-12,85,33,-3,set,23:18,338.5\n2000-09-12,85,33,-3,no_rise,,\n"},
      {"the last half minute keeps hour 24",
       {"--format", "csv", "55", "64", "-10", "21", "3", "2000"},
       kCsvHeader + "2000-03-21,55,64,-10,rise,11:44,88.3\n2000-03-21,55,64,-10,set,24:00,272.1\n"},
      {"a day past the month's end stays as given, with 1 May's times",
       {"--format", "csv", "55", "37", "-3", "31", "4", "2000"},
       kCsvHeader + "2000-04-31,55,37,-3,rise,04:52,61.6\n2000-04-31,55,37,-3,set,20:08,298.8\n"},
      {"one header for days in a row",
       {"--format", "csv", "--days", "2", "69", "33", "3", "31", "12", "1999"},
       kCsvHeader + "1999-12-31,69,33,3,always_down,,\n2000-01-01,69,33,3,always_down,,\n"},
      {"civil twilight names dawn and dusk",
       {"--format", "csv", "--twilight", "civil", "55", "37", "-3", "21", "3", "2000"},
       kCsvHeader + kCivilTwilightRows},
      {"the same by its zenith distance",
       {"--format", "csv", "--zenith", "96", "55", "37", "-3", "21", "3", "2000"},
       kCsvHeader + kCivilTwilightRows},
      {"white night: the sun never reaches 108 degrees",
       {"--format", "csv", "--twilight", "astronomical", "55", "37", "-3", "21", "6", "2000"},
       kCsvHeader + "2000-06-21,55,37,-3,always_up,,\n"},
      {"the encoding is for the text only",
       {"--encoding", "cp1251", "--format", "csv", "69", "33", "3", "1", "1", "2000"},
       kCsvHeader + "2000-01-01,69,33,3,always_down,,\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, row.out);
    EXPECT_EQ(result.err, "");
  }
}

// The text form has no words of its own for twilight: dawn and dusk stand in the sunrise and
// sunset lines, 5:55 and 19:24 in place of 6:31 and 18:48. The csv rows for the same day do say
// dawn and dusk.
TEST(AlmanacCli, TwilightKeepsTheFormOfTheLines) {
  const CliResult result = RunCli({"--twilight", "civil", "55", "37", "-3", "21", "3", "2000"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "Широта: 55 Долгота: 37 Зона: -3 Дата: 21/3/2000\n"
            "Восход солнца в  5:55, азимут 80.8\nЗаход солнца в 19:24, азимут 279.6\n\n");
}

// The expected documents are laid out for reading, with line breaks the program need not
// reproduce. A day that misses no event has a null summary, not an absent key, and a day without
// events has an empty array. Hour and minute are separate numbers here, without padding.
TEST(AlmanacCli, JsonIsOneArrayWithAnObjectADay) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* json;
  } rows[] = {
      {"equinox",
       {"--format", "json", "55", "37", "-3", "21", "3", "2000"},
       R"([{"date": "2000-03-21", "latitude": 55, "longitude": 37, "zone": -3, "zenith": 90.833,
            "events": [{"kind": "rise", "hour": 6, "minute": 31, "azimuth": 88.2},
                       {"kind": "set", "hour": 18, "minute": 48, "azimuth": 272.1}],
            "summary": null}])"},
      {"days in a row with and without a summary",
       {"--format", "json", "--days", "2", "69", "33", "-3", "19", "5", "2000"},
       R"([{"date": "2000-05-19", "latitude": 69, "longitude": 33, "zone": -3, "zenith": 90.833,
            "events": [{"kind": "rise", "hour": 1, "minute": 31, "azimuth": 10.8}], "summary": "no_set"},
           {"date": "2000-05-20", "latitude": 69, "longitude": 33, "zone": -3, "zenith": 90.833,
            "events": [{"kind": "set", "hour": 0, "minute": 12, "azimuth": 352.4},
                       {"kind": "rise", "hour": 1, "minute": 16, "azimuth": 7.4}], "summary": null}])"},
      {"polar night",
       {"--format", "json", "69", "33", "3", "1", "1", "2000"},
       R"([{"date": "2000-01-01", "latitude": 69, "longitude": 33, "zone": 3, "zenith": 90.833,
            "events": [], "summary": "always_down"}])"},
      {"civil twilight",
       {"--format", "json", "--twilight", "civil", "55", "37", "-3", "21", "3", "2000"},
       R"([{"date": "2000-03-21", "latitude": 55, "longitude": 37, "zone": -3, "zenith": 96,
            "events": [{"kind": "dawn", "hour": 5, "minute": 55, "azimuth": 80.8},
                       {"kind": "dusk", "hour": 19, "minute": 24, "azimuth": 279.6}],
            "summary": null}])"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // Both sides are parsed first, so key order and white space don't count and 55 equals 55.0.
    // parse throws on text that is not json, which fails the test too.
    EXPECT_EQ(nlohmann::json::parse(result.out), nlohmann::json::parse(row.json));
  }
}

// The json prints the horizon in degrees, while the engine's constant is that number times
// platform::kDegree. Turning the printed value back must give the constant to the last bit, so a
// shortened decimal such as 90.83 is caught here.
TEST(AlmanacCli, JsonNamesTheDefaultHorizonByTheEnginesConstant) {
  const CliResult result = RunCli({"--format", "json", "55", "37", "-3", "21", "3", "2000"});
  const double degrees = nlohmann::json::parse(result.out).at(0).at("zenith").get<double>();
  // The product is formed in platform::Extended and only then passed to Store; multiplying as
  // plain doubles could differ in the last bit, and EXPECT_EQ allows no tolerance.
  EXPECT_EQ(platform::Store(degrees * platform::Extended(platform::kDegree)), engine::kHorizonZenith);
}

// The text writes a day's header before the fault can occur, so the day that faults leaves its
// header behind; csv and json write nothing for that day. The json array is closed even then,
// which keeps the output parseable after status 1.
TEST(AlmanacCli, FaultInASeriesPrintsWhatWasComplete) {
  // 2 December 641429 is the first day whose sun position takes the square root of a negative number.
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string out;
  } rows[] = {
      {"text: the whole first block and the header of the second",
       {"--days", "2", "55", "37", "-3", "1", "12", "641429"},
       "Широта: 55 Долгота: 37 Зона: -3 Дата: 1/12/641429\nСолнце заходит весь день \n\n"
       "Широта: 55 Долгота: 37 Зона: -3 Дата: 2/12/641429\n"},
      {"csv: the rows before the fault",
       {"--format", "csv", "--days", "2", "55", "37", "-3", "1", "12", "641429"},
       kCsvHeader + "641429-12-01,55,37,-3,always_down,,\n"},
      {"json: the whole days, still one array",
       {"--format", "json", "--days", "2", "55", "37", "-3", "1", "12", "641429"},
       "[\n{\"date\":\"641429-12-01\",\"latitude\":55,\"longitude\":37,\"zone\":-3,\"zenith\":90.833,"
       "\"events\":[],\"summary\":\"always_down\"}\n]\n"},
      {"json: a fault on the first day leaves an empty array",
       {"--format", "json", "55", "37", "-3", "2", "12", "641429"},
       "[\n]\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, row.out);
    EXPECT_EQ(result.err, "Invalid floating point operation\n");
  }
}

// cp1251 has one byte for a Cyrillic letter where utf-8 has two, and with it lines end in CR LF
// instead of a line feed alone. Both belong to the expected bytes, as does the space before the CR
// LF.
TEST(AlmanacCli, Cp1251GivesTheBytesOfTheResultsFile) {
  const CliResult result = RunCli({"--encoding", "cp1251", "69", "33", "3", "1", "1", "2000"});
  EXPECT_EQ(result.status, 0);
  // A hex escape takes in whatever hex digits follow it, so an edit must keep a backslash, a colon
  // or a space after each one, as here; a digit or a letter from a to f would be read as part of
  // the escape.
  EXPECT_EQ(
      result.out,
      "\xD8\xE8\xF0\xEE\xF2\xE0: 69 \xC4\xEE\xEB\xE3\xEE\xF2\xE0: 33 \xC7\xEE\xED\xE0: 3 "
      "\xC4\xE0\xF2\xE0: 1/1/2000\r\n"
      "\xD1\xEE\xEB\xED\xF6\xE5 \xE7\xE0\xF5\xEE\xE4\xE8\xF2 \xE2\xE5\xF1\xFC \xE4\xE5\xED\xFC \r\n\r\n");
}

// Complete, cut short by a fault, and in a series: the text is the window's list, each line with a line feed.
TEST(AlmanacCli, TextIsTheListOfTheWindow) {
  const OutputCase rows[] = {
      {"rising without setting",
       {"69", "33", "-3", "19", "5", "2000"},
       "Широта: 69 Долгота: 33 Зона: -3 Дата: 19/5/2000\n"
       "Восход солнца в  1:31, азимут 10.8\n"
       "В этот день солнце не заходит \n"
       "\n"},
      {"a fault after the header",
       {"55", "37", "-3", "1", "1", "2000000"},
       "Широта: 55 Долгота: 37 Зона: -3 Дата: 1/1/2000000\n"},
      {"two days",
       {"--days", "2", "55", "37", "-3", "31", "3", "2000"},
       "Широта: 55 Долгота: 37 Зона: -3 Дата: 31/3/2000\n"
       "Восход солнца в  6: 6, азимут 81.4\n"
       "Заход солнца в 19: 7, азимут 279.0\n"
       "\n"
       "Широта: 55 Долгота: 37 Зона: -3 Дата: 1/4/2000\n"
       "Восход солнца в  6: 3, азимут 80.7\n"
       "Заход солнца в 19: 9, азимут 279.7\n"
       "\n"},
  };
  for (const OutputCase& row : rows) {
    SCOPED_TRACE(row.name);
    // Status and stderr are left out because the faulting row ends with 1; the next test checks
    // that row's arguments in full.
    EXPECT_EQ(RunCli(row.args).out, row.out);
  }
}

TEST(AlmanacCli, FaultPrintsTheLinesBeforeItAndFails) {
  const CliResult result = RunCli({"55", "37", "-3", "1", "1", "2000000"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "Широта: 55 Долгота: 37 Зона: -3 Дата: 1/1/2000000\n");
  EXPECT_EQ(result.err, "Invalid floating point operation\n");
}

// What was wrong, then the synopsis, on one line of stderr; nothing on stdout.
TEST(AlmanacCli, BadUsageSaysWhatIsWrongOnOneLineWithStatusTwo) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string error;
  };
  // Some rows fix which complaint wins or where a limit lies. With --days last there are only five
  // field texts too, yet the missing value is what gets reported. "-96" is taken as the value of
  // --zenith although it starts with a dash, then refused by range; 0 and 180 are themselves
  // outside. 31 April alone is accepted by the csv test, but with --days 2 it is an error, because
  // counting on needs a real date.
  const Row rows[] = {
      {"five field texts", {"55", "37", "-3", "21", "3"}, "six field texts are needed"},
      {"seven field texts", {"55", "37", "-3", "21", "3", "2000", "7"}, "six field texts are needed"},
      {"an option there is not",
       {"--zone", "3", "55", "37", "-3", "21", "3", "2000"},
       "unknown option --zone"},
      {"a flag with a value", {"--help=1"}, "unknown option --help=1"},
      {"no days",
       {"--days", "0", "55", "37", "-3", "21", "3", "2000"},
       "--days takes a whole number from 1 to 100000"},
      {"more days than the most",
       {"--days", "100001", "55", "37", "-3", "21", "3", "2000"},
       "--days takes a whole number from 1 to 100000"},
      {"days that are no number",
       {"--days", "x", "55", "37", "-3", "21", "3", "2000"},
       "--days takes a whole number from 1 to 100000"},
      {"an encoding there is not",
       {"--encoding", "latin1", "55", "37", "-3", "21", "3", "2000"},
       "--encoding takes utf-8 or cp1251"},
      {"days from a date past the month's end",
       {"--days", "2", "55", "37", "-3", "31", "4", "2000"},
       "--days needs a real Gregorian date from 1583 on"},
      {"days from before the Gregorian calendar",
       {"--days", "2", "55", "37", "-3", "1", "3", "1500"},
       "--days needs a real Gregorian date from 1583 on"},
      {"an option without its value at the end",
       {"55", "37", "-3", "21", "3", "--days"},
       "--days needs a value"},
      {"a format there is not",
       {"--format", "xml", "55", "37", "-3", "21", "3", "2000"},
       "--format takes text, csv, json, ics or svg"},
      {"a format in capitals",
       {"--format", "CSV", "55", "37", "-3", "21", "3", "2000"},
       "--format takes text, csv, json, ics or svg"},
      {"a twilight there is not",
       {"--twilight", "polar", "55", "37", "-3", "21", "3", "2000"},
       "--twilight takes civil, nautical, astronomical, golden or blue, or a list of them and sun separated "
       "by commas (civil,nautical), or all"},
      {"a list of horizons for the six texts",
       {"--twilight", "civil,nautical", "55", "37", "-3", "21", "3", "2000"},
       "the six field texts take one twilight or --zenith; a list of horizons needs a place"},
      {"the zenith itself",
       {"--zenith", "0", "55", "37", "-3", "21", "3", "2000"},
       "--zenith takes decimal degrees greater than 0 and less than 180"},
      {"the nadir",
       {"--zenith", "180", "55", "37", "-3", "21", "3", "2000"},
       "--zenith takes decimal degrees greater than 0 and less than 180"},
      {"a negative zenith distance",
       {"--zenith", "-96", "55", "37", "-3", "21", "3", "2000"},
       "--zenith takes decimal degrees greater than 0 and less than 180"},
      {"degrees with a unit",
       {"--zenith", "96deg", "55", "37", "-3", "21", "3", "2000"},
       "--zenith takes decimal degrees greater than 0 and less than 180"},
      {"not a number",
       {"--zenith", "nan", "55", "37", "-3", "21", "3", "2000"},
       "--zenith takes decimal degrees greater than 0 and less than 180"},
      {"infinity",
       {"--zenith", "inf", "55", "37", "-3", "21", "3", "2000"},
       "--zenith takes decimal degrees greater than 0 and less than 180"},
      {"an empty value after =",
       {"--zenith=", "55", "37", "-3", "21", "3", "2000"},
       "--zenith takes decimal degrees greater than 0 and less than 180"},
      {"a twilight, then a zenith",
       {"--twilight", "civil", "--zenith", "96", "55", "37", "-3", "21", "3", "2000"},
       "--twilight and --zenith exclude each other"},
      {"a zenith, then a twilight",
       {"--zenith", "96", "--twilight", "civil", "55", "37", "-3", "21", "3", "2000"},
       "--twilight and --zenith exclude each other"},
      {"a wait's flag without a wait", {"--print", "--tz", "UTC"}, "--print goes only with wait"},
      {"a wait's option without a wait",
       {"--offset", "+01:00", "--tz", "UTC"},
       "--offset goes only with wait"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tavrel-cli: " + row.error + "\nTry 'tavrel-cli --help'.\n");
    EXPECT_TRUE(IsUsageError(result.err));
  }
}

TEST(AlmanacCli, HelpPrintsTheUsageAndTheOptions) {
  EXPECT_EQ(RunCli({"-h"}).out, RunCli({"--help"}).out) << "-h is --help";
  // One field text alone would be bad usage with status 2, so help takes precedence over the count
  // of the texts.
  EXPECT_EQ(RunCli({"55", "-h"}).status, 0) << "after a field text too";
  // After "--" the "-h" is a field text like another, and one text instead of six gives status 2.
  EXPECT_EQ(RunCli({"--", "-h"}).status, 2) << "but not after the options' end";
  const CliResult result = RunCli({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.rfind("usage: tavrel-cli", 0), 0u);
  for (const char* option : {"--days", "--format csv", "--format json", "--twilight", "--zenith",
                             "--encoding", "the field's minimum (0, 0, 0, 1, 1, 1997)",
                             "from the date, 1 to 100000 (a real Gregorian date from 1583 on)"}) {
    SCOPED_TRACE(option);
    EXPECT_NE(result.out.find(option), std::string::npos);
  }
}

// TAVREL_CLI_PATH comes from the build and names the executable, which must exist before this test
// runs. The test covers the program's own entry point and the passing of real arguments.
TEST(AlmanacCli, TheProgramPrintsWhatTheRunGives) {
  const ProgramRun run = RunProgram(TAVREL_CLI_PATH, {"55", "37", "-3", "21", "3", "2000"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Output, kEquinoxBlock);
}

}  // namespace

/*
 * Checks the sun's position and its crossings against PyEphem, an independent calculation. Each
 * test gathers its questions in one json array, asks them all at once and pairs the answers with
 * its own rows by position, so questions and comparisons must keep the same order. The first two
 * tests draw random places and times from fixed seeds; the third takes the crossings the command
 * line found near the poles and asks how high the sun stood then. Without PyEphem a test is
 * skipped, not failed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <date/date.h>
#include <nlohmann/json.hpp>

#include "almanac/cli/tests/cli_run.h"
#include "almanac/cli/tests/python_ephem.h"
#include "almanac/text/clock_text.h"
#include "engine/horizon_dip.h"

namespace {

// The json's three decimals round by half a thousandth; ERFA and PyEphem differ by well under an arcsecond.
constexpr double kDegreeTolerance = 0.001;
// The printed minute's half, and a second for the two skies.
constexpr long long kSecondTolerance = 31;

// Four decimals are the precision both sides share. The random places are rounded through this
// text and read back, so the number sent to PyEphem and the text given to the command line mean
// the same place.
std::string Decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

// 2026-12-22T09:00:00Z of seconds since 1970.
std::string UtcText(long long unixSeconds) {
  return date::format("%FT%TZ", date::sys_seconds{std::chrono::seconds(unixSeconds)});
}

long long UnixOf(const std::string& isoText) {
  const auto instant = tavrel::ParseIsoInstant(isoText);
  EXPECT_TRUE(instant.has_value()) << isoText;
  // The failure is already recorded above; returning 0 avoids dereferencing an empty instant and
  // lets the test go on.
  return instant ? instant->time_since_epoch().count() : 0;
}

TEST(SunAgainstPyEphem, AltitudeAndAzimuthOfRandomInstantsAndPlaces) {
  struct Row {
    long long At;
    double Lat, Lon;
  };
  // A fixed seed repeats the same rows on every run of a build, so a failure can be reproduced.
  std::mt19937 random(24);
  // 1900 to 2100, every latitude, every longitude, and the poles themselves.
  std::uniform_int_distribution<long long> instant(-2208988800LL, 4102444800LL);
  std::uniform_real_distribution<double> latitude(-90, 90), longitude(-180, 180);
  std::vector<Row> rows = {{1797930000, 55.7558, 37.6173},
                           {1773800000, 90, 0},
                           {1773800000, -90, 0},
                           {1781000000, 89.99, 45},
                           {1781000000, -89.99, -120}};
  for (int k = 0; k < 150; ++k)
    rows.push_back(
        {instant(random), std::stod(Decimal(latitude(random))), std::stod(Decimal(longitude(random)))});
  nlohmann::json questions = nlohmann::json::array();
  // One question for each row, in the order of rows: the k-th answer is read for the k-th row
  // below.
  for (const Row& row : rows) questions.push_back({{"sky", row.At}, {"lat", row.Lat}, {"lon", row.Lon}});
  std::string missing;
  const auto answers = testing_ephem::AskPyEphem(questions, missing);
  if (!answers) GTEST_SKIP() << missing;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& row = rows[k];
    SCOPED_TRACE(UtcText(row.At) + " at " + Decimal(row.Lat) + " " + Decimal(row.Lon));
    const CliResult run = RunCli({"now", "--lat", Decimal(row.Lat), "--lon", Decimal(row.Lon), "--utc-offset",
                                  "+00:00", "--at", UtcText(row.At), "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto now = nlohmann::json::parse(run.out);
    const double altitude = (*answers)[k]["altitude"];
    const double azimuth = (*answers)[k]["azimuth"];
    EXPECT_NEAR(now["altitude"].get<double>(), altitude, kDegreeTolerance);
    // The azimuth's error as an arc of the sky: near the zenith every azimuth is close.
    const double arc =
        std::remainder(now["azimuth"].get<double>() - azimuth, 360.0) * std::cos(altitude * M_PI / 180);
    // The remainder has brought the difference into -180 to 180, so 359.9995 against 0.0003 counts
    // as -0.0008 and not as nearly a full circle.
    EXPECT_LT(std::abs(arc), kDegreeTolerance) << "azimuth " << now["azimuth"] << " against " << azimuth;
  }
}

TEST(SunAgainstPyEphem, GoldenAndBlueEdgesAndTheDipOfAHeight) {
  struct Row {
    const char* name;
    std::vector<std::string> options;
    double altitudeDeg;  // of the sun's centre at the edge
  };
  // HorizonDip answers in radians, while the rows and PyEphem's questions are in degrees. From a
  // height the horizon lies lower, so the dip is subtracted from the edge's altitude.
  const double dipDeg = engine::HorizonDip(1500) * 180 / M_PI;
  const Row rows[] = {
      {"the golden hour's edge at +6 degrees", {"--twilight", "golden"}, 6},
      {"the blue hour's edge at -4 degrees", {"--twilight", "blue"}, -4},
      {"rising and setting 1500 m up", {"--elevation", "1500"}, -0.833 - dipDeg},
      {"the blue hour 1500 m up", {"--twilight", "blue", "--elevation", "1500"}, -4 - dipDeg},
  };
  struct Day {
    long long Start;  // 0 h UTC
    double Lat, Lon;
  };
  std::mt19937 random(6);
  // 1950 to 2080, away from the polar circles where an edge may graze the sun's path.
  std::uniform_int_distribution<long long> day(-7305, 40177);
  std::uniform_real_distribution<double> latitude(-60, 60), longitude(-180, 180);
  // The same twelve days serve all four rows, which makes 48 questions.
  std::vector<Day> days;
  for (int k = 0; k < 12; ++k)
    days.push_back(
        {day(random) * 86400, std::stod(Decimal(latitude(random))), std::stod(Decimal(longitude(random)))});

  nlohmann::json questions = nlohmann::json::array();
  for (const Row& row : rows) {
    for (const Day& d : days)
      questions.push_back({{"crossings", d.Start},
                           {"lat", d.Lat},
                           {"lon", d.Lon},
                           {"altitude", row.altitudeDeg},
                           {"hours", 24}});
  }
  std::string missing;
  const auto answers = testing_ephem::AskPyEphem(questions, missing);
  if (!answers) GTEST_SKIP() << missing;
  // Counts through the answers, so these two loops must nest just as those that wrote the
  // questions. A failed run cannot shift the count, because its assertion ends the whole test.
  std::size_t question = 0;
  for (const Row& row : rows) {
    for (const Day& d : days) {
      const std::string date = date::format("%F", date::sys_seconds{std::chrono::seconds(d.Start)});
      SCOPED_TRACE(std::string(row.name) + ", " + date + " at " + Decimal(d.Lat) + " " + Decimal(d.Lon));
      std::vector<std::string> args = {"--lat",  Decimal(d.Lat), "--lon", Decimal(d.Lon), "--utc-offset",
                                       "+00:00", "--date",       date,    "--format",     "json"};
      args.insert(args.end(), row.options.begin(), row.options.end());
      const CliResult run = RunCli(args);
      ASSERT_EQ(run.status, 0) << run.err;
      const nlohmann::json& answer = (*answers)[question++];
      // Risings and dawns are both upward crossings and go to rises; an event of any other kind
      // goes to sets.
      std::vector<long long> rises, sets;
      const auto parsed = nlohmann::json::parse(run.out);
      for (const auto& event : parsed[0]["events"]) {
        const std::string kind = event["kind"];
        (kind == "rise" || kind == "dawn" ? rises : sets).push_back(UnixOf(event["time"]));
      }
      for (const auto& [found, expected] :
           {std::pair{&rises, answer["rise"]}, std::pair{&sets, answer["set"]}}) {
        // The sizes must agree before the loop pairs the two lists by index. This also catches an
        // edge found twice or missed.
        ASSERT_EQ(found->size(), expected.size()) << run.out << answer.dump();
        for (std::size_t i = 0; i < found->size(); ++i)
          EXPECT_LE(std::abs((*found)[i] - expected[i].get<long long>()), kSecondTolerance) << run.out;
      }
    }
  }
}

// Near a pole the sun crosses the horizon once a season, a third of a
// thousandth of a degree a minute: each crossing's printed minute is where
// PyEphem puts the sun's centre on the horizon, within that minute's motion
// and the skies' arcsecond.
TEST(SunAgainstPyEphem, ThePolesCrossingsAreOnTheHorizon) {
  // The latitude stays text, so the command line gets it exactly as written; it is turned into a
  // number only for PyEphem's question.
  struct Row {
    const char* name;
    const char* latitude;
    const char* date;
  };
  const Row rows[] = {
      {"the north pole's spring", "89.99", "2026-03-16"},
      {"the north pole's autumn", "89.99", "2026-09-21"},
      {"the south pole's autumn", "-89.99", "2026-03-17"},
      {"the south pole's spring", "-89.99", "2026-09-20"},
  };
  std::vector<long long> instants;
  std::vector<std::string> names;
  std::vector<double> latitudes;
  for (const Row& row : rows) {
    // Eight days from the row's date are wide enough to hold the crossing, and the count below
    // shows that it is found once and not again on a neighbouring day.
    const CliResult run = RunCli({"--lat", row.latitude, "--lon", "0", "--utc-offset", "+00:00", "--date",
                                  row.date, "--days", "8", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::size_t found = 0;
    for (const auto& day : nlohmann::json::parse(run.out)) {
      for (const auto& event : day["events"]) {
        instants.push_back(UnixOf(event["time"]));
        names.push_back(row.name);
        latitudes.push_back(std::stod(row.latitude));
        ++found;
      }
    }
    EXPECT_EQ(found, 1U) << row.name << ": the season's one crossing";
  }
  // The runs come first here, because the questions are the instants they printed.
  nlohmann::json questions = nlohmann::json::array();
  for (std::size_t k = 0; k < instants.size(); ++k)
    questions.push_back({{"sky", instants[k]}, {"lat", latitudes[k]}, {"lon", 0}});
  std::string missing;
  const auto answers = testing_ephem::AskPyEphem(questions, missing);
  if (!answers) GTEST_SKIP() << missing;
  for (std::size_t k = 0; k < instants.size(); ++k) {
    SCOPED_TRACE(names[k] + " at " + UtcText(instants[k]));
    // The bound adds up from the rounding to a minute, at most half of one or about 0.00017
    // degrees of motion, and an arcsecond, 0.00028: together 0.00045.
    EXPECT_NEAR((*answers)[k]["altitude"].get<double>(), -0.833, 0.0005);
  }
}

}  // namespace

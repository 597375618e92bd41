// The place mode's days against PyEphem (the sun's centre, pressure 0) and
// Python's zoneinfo, where the scan of whole hours used to fail: short days
// and nights beside polar day and night, clocks that change at midnight or
// an hour from it, offsets with seconds, both hemispheres.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <set>
#include <utility>

#include "almanac/cli/tests/cli_run.h"
#include "almanac/text/clock_text.h"
#include "testing/python_check.h"

namespace {

using Args = std::vector<std::string>;

// How far a printed minute may lie from PyEphem's instant: the half minute of
// its rounding and a second for the two skies' difference (ERFA's and
// PyEphem's agree within an arcsecond), where the sun crosses the horizon at
// a slant; where it only grazes it, that arcsecond moves a crossing by up to
// a minute (kGrazingToleranceSeconds).
constexpr double kTimeToleranceSeconds = 31;
constexpr double kGrazingToleranceSeconds = 61;

// The horizon's dip below the eye's level for a height, degrees, as --elevation lowers the horizon.
double DipDegrees(double metres) {
  constexpr double kEarthRadiusMetres = 6371000;
  return std::atan2(std::sqrt(metres * (2 * kEarthRadiusMetres + metres)), kEarthRadiusMetres) * 180 / M_PI;
}

// What ephem_days.py reports, or nothing with the reason in `missing`.
std::optional<nlohmann::json> Reference(const Args& args, std::string& missing) {
  return AnswerOfPythonCheck(EPHEM_DAYS_PATH, args, {"ephem", "python3-ephem"}, missing);
}

struct EdgeCase {
  const char* name;
  const char* latitude;
  const char* longitude;
  const char* zone;
  const char* date;
  int days;
  double horizonDegrees;  // of the sun's centre, for PyEphem
  Args more;              // the twilight or zenith, for the almanac
  double elevationMetres = 0;
  double toleranceSeconds = kTimeToleranceSeconds;
};

TEST(EphemCli, EveryCrossingOfEachLocalDayOnceOnTheZonesClock) {
  const EdgeCase rows[] = {
      {"a 41-minute night beside the polar day",
       "66.5",
       "25.73",
       "Europe/Helsinki",
       "2025-07-06",
       3,
       -0.833,
       {}},
      {"Tromsø: a 20-minute day before the polar night",
       "69.65",
       "18.96",
       "Europe/Oslo",
       "2026-11-26",
       3,
       -0.833,
       {}},
      {"Tromsø: a 24-minute night before the polar day",
       "69.65",
       "18.96",
       "Europe/Oslo",
       "2026-05-17",
       3,
       -0.833,
       {}},
      {"Tromsø: the polar night's first days in January",
       "69.65",
       "18.96",
       "Europe/Oslo",
       "2027-01-13",
       3,
       -0.833,
       {}},
      {"Murmansk: a 27-minute day", "68.97", "33.08", "Europe/Moscow", "2026-11-30", 3, -0.833, {}},
      {"Fairbanks: civil twilight's last short nights",
       "64.84",
       "-147.72",
       "America/Anchorage",
       "2026-05-15",
       3,
       -6,
       {"--twilight", "civil"}},
      {"Nuuk: the clocks go on at 23:00",
       "64.183333",
       "-51.733333",
       "America/Nuuk",
       "2026-03-27",
       3,
       -18,
       {"--twilight", "astronomical"}},
      {"Havana: a dawn in the hour the clocks repeat at 1:00",
       "0",
       "-52.5",
       "America/Havana",
       "2071-10-31",
       2,
       -60,
       {"--zenith", "150"}},
      {"Havana: spring at midnight", "23.1333", "-82.3667", "America/Havana", "2026-03-07", 3, -0.833, {}},
      {"McMurdo: the southern short nights",
       "-77.85",
       "166.67",
       "Antarctica/McMurdo",
       "2027-02-19",
       3,
       -0.833,
       {}},
      {"McMurdo: the last days before the southern polar night",
       "-77.85",
       "166.67",
       "Antarctica/McMurdo",
       "2026-04-23",
       3,
       -0.833,
       {}},
      {"Santiago: back at midnight", "-33.45", "-70.6667", "America/Santiago", "2026-04-04", 2, -0.833, {}},
      {"Santiago: midnight skipped", "-33.45", "-70.6667", "America/Santiago", "2026-09-05", 2, -0.833, {}},
      {"Asunción: midnight skipped", "-25.2667", "-57.6667", "America/Asuncion", "2023-09-30", 3, -0.833, {}},
      {"Beirut: midnight skipped", "33.8833", "35.5", "Asia/Beirut", "2026-03-28", 3, -0.833, {}},
      {"Cairo: midnight skipped", "30.05", "31.25", "Africa/Cairo", "2026-04-23", 3, -0.833, {}},
      {"Amman: midnight skipped", "31.95", "35.9333", "Asia/Amman", "2021-02-25", 3, -0.833, {}},
      {"Gaza", "31.5", "34.4667", "Asia/Gaza", "2026-03-27", 3, -0.833, {}},
      {"Damascus: midnight skipped", "33.5", "36.3", "Asia/Damascus", "2021-03-25", 3, -0.833, {}},
      {"Scoresbysund", "70.4833", "-21.9667", "America/Scoresbysund", "2026-03-28", 3, -0.833, {}},
      {"the Azores, spring: 0:00 to 1:00",
       "37.7333",
       "-25.6667",
       "Atlantic/Azores",
       "2026-03-28",
       3,
       -0.833,
       {}},
      {"the Azores, autumn: 1:00 back to 0:00",
       "37.7333",
       "-25.6667",
       "Atlantic/Azores",
       "2026-10-24",
       3,
       -0.833,
       {}},
      {"São Paulo, spring at midnight",
       "-23.5333",
       "-46.6167",
       "America/Sao_Paulo",
       "2018-11-03",
       3,
       -0.833,
       {}},
      {"São Paulo, autumn at midnight",
       "-23.5333",
       "-46.6167",
       "America/Sao_Paulo",
       "2019-02-16",
       3,
       -0.833,
       {}},
      {"Monrovia: an offset with seconds", "6.3", "-10.7833", "Africa/Monrovia", "1960-01-01", 2, -0.833, {}},
      // Where a sky a hundredth of a degree off invented days, missed nights and misdated polar stretches.
      {"Murmansk: no sunrise on 11 January 2012 (the sun's highest is -0.8425)",
       "68.97",
       "33.08",
       "Europe/Moscow",
       "2012-01-09",
       5,
       -0.833,
       {},
       0,
       kGrazingToleranceSeconds},
      {"Alaska's north slope from 2000 m: no day on 7 January",
       "70.0",
       "-148.0",
       "America/Anchorage",
       "2026-01-05",
       5,
       -0.833,
       {"--elevation", "2000"},
       2000,
       kGrazingToleranceSeconds},
      {"Antarctica from 2000 m: no night on 14 June",
       "-69.0",
       "39.6",
       "Asia/Riyadh",
       "2026-06-12",
       5,
       -0.833,
       {"--elevation", "2000"},
       2000,
       kGrazingToleranceSeconds},
      {"Antarctica from 2000 m: no night on 28 June",
       "-69.0",
       "39.6",
       "Asia/Riyadh",
       "2026-06-26",
       5,
       -0.833,
       {"--elevation", "2000"},
       2000,
       kGrazingToleranceSeconds},
      {"Kola from 2000 m: a 13-minute civil night on 28 April",
       "68.5",
       "33.0",
       "Europe/Moscow",
       "2026-04-26",
       5,
       -6,
       {"--twilight", "civil", "--elevation", "2000"},
       2000,
       kGrazingToleranceSeconds},
      {"Tromsø from 4000 m: the sun grazing the lowered horizon in mid-December",
       "69.7",
       "18.9",
       "Europe/Oslo",
       "2026-12-11",
       5,
       -0.833,
       {"--elevation", "4000"},
       4000,
       kGrazingToleranceSeconds},
      {"Troll: the polar day ends at 00:00:43 on 1 February",
       "-72.01",
       "2.53",
       "Antarctica/Troll",
       "2026-01-29",
       5,
       -0.833,
       {},
       0,
       kGrazingToleranceSeconds},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Args args = {"--format", "json",   "--lat",  row.latitude, "--lon",  row.longitude,
                 "--tz",     row.zone, "--date", row.date,     "--days", std::to_string(row.days)};
    args.insert(args.end(), row.more.begin(), row.more.end());
    const CliResult result = RunCli(args);
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json days = nlohmann::json::parse(result.out);

    Args reference = {row.latitude,
                      row.longitude,
                      row.zone,
                      row.date,
                      std::to_string(row.days),
                      std::to_string(row.horizonDegrees - DipDegrees(row.elevationMetres))};
    for (const auto& day : days) {
      for (const auto& event : day["events"]) {
        const auto printed = tavrel::ParseIsoInstant(event["time"].get<std::string>());
        ASSERT_TRUE(printed) << event;
        reference.push_back(std::to_string(printed->time_since_epoch().count()));
      }
    }
    std::string missing;
    const std::optional<nlohmann::json> ephem = Reference(reference, missing);
    if (!ephem) GTEST_SKIP() << missing;
    ASSERT_EQ(days.size(), (*ephem)["days"].size());

    std::set<std::pair<long long, std::string>> seen;  // no instant twice
    for (std::size_t k = 0; k < days.size(); ++k) {
      const nlohmann::json& ours = days[k];
      const nlohmann::json& theirs = (*ephem)["days"][k];
      SCOPED_TRACE(ours["date"].get<std::string>());
      std::vector<std::string> ourKinds;
      for (const auto& event : ours["events"]) {
        const std::string kind = event["kind"];
        ourKinds.push_back(kind == "dawn" ? "rise" : kind == "dusk" ? "set" : kind);
      }
      std::vector<std::string> theirKinds;
      for (const auto& event : theirs["events"]) theirKinds.push_back(event["kind"]);
      ASSERT_EQ(ourKinds, theirKinds);
      for (std::size_t e = 0; e < ourKinds.size(); ++e) {
        const std::string time = ours["events"][e]["time"];
        const nlohmann::json& their = theirs["events"][e];
        SCOPED_TRACE(time);
        const long long printed = tavrel::ParseIsoInstant(time)->time_since_epoch().count();
        EXPECT_LE(std::fabs(static_cast<double>(printed) - their["instant"].get<double>()),
                  row.toleranceSeconds);
        EXPECT_EQ(ours["date"], their["date"]) << "the event's day is its instant's local date";
        const nlohmann::json& zone = (*ephem)["instants"][std::to_string(printed)];
        EXPECT_EQ(tavrel::ParseIsoInstant(time.substr(0, 16) + "Z")->time_since_epoch().count() - printed,
                  zone["offset"].get<long long>())
            << "the zone's offset at the printed instant";
        EXPECT_TRUE(seen.insert({printed, ourKinds[e]}).second) << "listed twice";
      }
      // The time above the horizon asked for: the sun's day_length only at the sun's own.
      const double length = ours["horizons"][0]["horizon_length"].get<int>() * 60.0;
      EXPECT_LE(std::fabs(length - theirs["up_seconds"].get<double>()), 2 * row.toleranceSeconds);
      if (ourKinds.empty()) {
        EXPECT_EQ(ours["summary"], theirs["up_seconds"].get<double>() > 0 ? "always_up" : "always_down");
      }
    }
  }
}

// A day of a polar stretch names the dates of the crossings around it: the
// first after it is the first date on which PyEphem finds one.
TEST(EphemCli, APolarStretchEndsOnPyEphemsDate) {
  struct Row {
    const char* name;
    const char* latitude;
    const char* longitude;
    const char* zone;
    const char* date;    // within the stretch
    const char* before;  // a date shortly before its end, from which PyEphem is asked
  };
  const Row rows[] = {
      {"Troll's polar day, which ends at 00:00:43 on 1 February", "-72.01", "2.53", "Antarctica/Troll",
       "2026-01-10", "2026-01-25"},
      {"Murmansk's polar night, without the day a rougher sky put on 11 January", "68.97", "33.08",
       "Europe/Moscow", "2011-12-20", "2012-01-05"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli({"--format", "json", "--lat", row.latitude, "--lon", row.longitude,
                                     "--tz", row.zone, "--date", row.date, "--days", "1"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json day = nlohmann::json::parse(result.out).at(0);
    std::string missing;
    const std::optional<nlohmann::json> ephem =
        Reference({row.latitude, row.longitude, row.zone, row.before, "20", "-0.833"}, missing);
    if (!ephem) GTEST_SKIP() << missing;
    std::optional<std::string> firstWithCrossing;
    for (const auto& theirs : (*ephem)["days"]) {
      if (!theirs["events"].empty()) {
        firstWithCrossing = theirs["date"].get<std::string>();
        break;
      }
    }
    ASSERT_TRUE(firstWithCrossing);
    EXPECT_EQ(day.at("stretch_ends"), *firstWithCrossing);
  }
}

}  // namespace

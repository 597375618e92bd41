/*
 * Checks the name of the sun's state for an altitude, and the text and JSON forms of a SunNow. The
 * output tests start from MoscowAtNoon and change a few fields before formatting. The moment and
 * the sun's position are set by hand, so nothing depends on the clock of the machine.
 */
#include "almanac/place/sun_now.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "almanac/output/now_output.h"
#include "almanac/place/sun_state.h"

namespace {

TEST(SunStateOf, NamesTheBandOfTheAltitude) {
  struct Row {
    const char* name;
    double altitude, dip;
    const char* state;
  };
  // An altitude right on an edge belongs to the darker band: -6 is already nautical. The dip
  // lowers the edges: with 1.2432 the rising horizon lies at -0.833 - 1.2432 = -2.0762, so -1.5 is
  // still day, and civil twilight ends at -7.2432, so -7 is still civil.
  const Row rows[] = {
      {"high sun", 40, 0, "day"},
      {"just above the rising horizon", -0.8, 0, "day"},
      {"on the rising horizon", -0.833, 0, "civil"},
      {"civil twilight's end", -6, 0, "nautical"},
      {"nautical", -11.9, 0, "nautical"},
      {"astronomical", -17, 0, "astronomical"},
      {"astronomical twilight's end", -18, 0, "night"},
      {"deep night", -60, 0, "night"},
      {"below the sea horizon but above a mountain's", -1.5, 1.2432, "day"},
      {"a mountain's civil twilight", -7, 1.2432, "civil"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(tavrel::SunStateName(tavrel::SunStateOf(row.altitude, row.dip)), row.state);
  }
}

struct NowFixture {
  tavrel::SunNow Now;
  tavrel::NowPlace Place;
};

NowFixture MoscowAtNoon() {
  // Takes Moscow's clock time and subtracts its three hours: 12:00 becomes 09:00 UTC with an
  // offset of 180 minutes.
  const auto at = [](int day, int hour, int minute) {
    return tavrel::ClockInstant{date::sys_days{date::year(2026) / 12 / day} + std::chrono::hours(hour - 3) +
                                    std::chrono::minutes(minute),
                                std::chrono::minutes(180)};
  };
  NowFixture fixture;
  fixture.Now.At = at(22, 12, 0);
  // The current time is printed to the second and the next events to the minute; the 5 seconds
  // make the difference show.
  fixture.Now.At.Instant += std::chrono::seconds(5);
  fixture.Now.Sky = {10.59244, 173.46041};
  fixture.Now.State = tavrel::SunState::Day;
  // The rise falls on the next day, so the order in time is noon, set, rise, unlike the order of
  // these fields.
  fixture.Now.NextRise = at(23, 8, 58);
  fixture.Now.NextSet = at(22, 15, 58);
  fixture.Now.NextNoon = at(22, 12, 28);
  fixture.Place = {"Moscow", "zone1970.tab", "55.755833", "37.617778", "Europe/Moscow", 0};
  return fixture;
}

TEST(SunNowText, NamesThePlaceTheSunAndTheNextEventsInTheirOrder) {
  const NowFixture f = MoscowAtNoon();
  EXPECT_EQ(tavrel::SunNowText(f.Now, f.Place),
            "Moscow: 55.755833 37.617778 Europe/Moscow (zone1970.tab) at 2026-12-22T12:00:05+03:00\n"
            "sun at 10.5924° altitude, azimuth 173.4604°: day; next noon 2026-12-22T12:28+03:00, set "
            "2026-12-22T15:58+03:00, rise 2026-12-23T08:58+03:00\n");
}

TEST(SunNowText, AnEventThatDoesNotComeIsSaidLast) {
  NowFixture f = MoscowAtNoon();
  // An empty event is printed as "none within 366 days", an empty name drops the opening "Moscow:
  // ", and a height other than 0 adds "1500.0 m up".
  f.Now.NextRise.reset();
  f.Place.Name.clear();
  f.Place.Source = "given";
  f.Place.ElevationMetres = 1500;
  EXPECT_EQ(tavrel::SunNowText(f.Now, f.Place),
            "55.755833 37.617778 Europe/Moscow (given), 1500.0 m up at 2026-12-22T12:00:05+03:00\n"
            "sun at 10.5924° altitude, azimuth 173.4604°: day; next noon 2026-12-22T12:28+03:00, set "
            "2026-12-22T15:58+03:00, rise none within 366 days\n");
}

// At four decimals 359.99996 would round to 360, which has to be shown as 0, while 359.99994 stays
// 359.9999.
TEST(SunNowJson, AnAzimuthJustShortOfNorthIsNorth) {
  const struct {
    const char* name;
    double azimuth;
    double shown;
  } rows[] = {
      {"rounds up to north", 359.99996, 0},
      {"stays short of north", 359.99994, 359.9999},
      {"a hair east of north", 0.00001, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    NowFixture f = MoscowAtNoon();
    f.Now.Sky.AzimuthDeg = row.azimuth;
    EXPECT_EQ(nlohmann::json::parse(tavrel::SunNowJson(f.Now, f.Place))["azimuth"], row.shown);
  }
  NowFixture f = MoscowAtNoon();
  // The altitude rounds to zero from below and must not be printed as "-0.0000".
  f.Now.Sky = {-0.00001, 359.99999};
  EXPECT_NE(tavrel::SunNowText(f.Now, f.Place).find("sun at 0.0000° altitude, azimuth 0.0000°"),
            std::string::npos)
      << tavrel::SunNowText(f.Now, f.Place);
}

TEST(SunNowJson, HasTheTimeTheSunItsStateAndTheNextEvents) {
  NowFixture f = MoscowAtNoon();
  // The key of a missing event stays in the object, with null as its value.
  f.Now.NextSet.reset();
  const auto json = nlohmann::json::parse(tavrel::SunNowJson(f.Now, f.Place));
  EXPECT_EQ(json["time"], "2026-12-22T12:00:05+03:00");
  EXPECT_EQ(json["name"], "Moscow");
  EXPECT_EQ(json["place"], "zone1970.tab");
  // A number in the JSON, although the fixture's place holds it as a string.
  EXPECT_EQ(json["latitude"], 55.755833);
  EXPECT_EQ(json["altitude"], 10.5924);
  EXPECT_EQ(json["azimuth"], 173.4604);
  EXPECT_EQ(json["state"], "day");
  EXPECT_EQ(json["next"], nlohmann::json::parse(R"({"rise":"2026-12-23T08:58+03:00","set":null,)"
                                                R"("noon":"2026-12-22T12:28+03:00"})"));
}

}  // namespace

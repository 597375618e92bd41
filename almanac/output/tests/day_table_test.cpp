/*
 * Checks the CSV rows and JSON object made from one almanac day. Day builds the input with a fixed
 * place and zone, so a test varies just the date and the crossings. The expected rows pin padding,
 * rounding and the names of the event kinds.
 */
#include "almanac/output/day_table.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// The date is stored unchecked, which lets a row use month 13 or day 0.
tavrel::AlmanacDay Day(std::int32_t day, std::int32_t month, std::int32_t year,
                       std::vector<engine::HorizonCrossing> crossings) {
  tavrel::AlmanacDay result;
  result.Latitude = 55;
  result.Longitude = 37;
  result.Zone = -3;
  result.Day = day;
  result.Month = month;
  result.Year = year;
  result.ZenithDegrees = 90.833;
  result.Events.Crossings = std::move(crossings);
  return result;
}

// Padding is a minimum width, so 900 becomes 0900, while 12000 and -5 stay as they are. The
// azimuths test rounding to one decimal: 300.04 gives 300.0, and 88.25, an exact half in binary,
// must go up to 88.3, where rounding halves to even would give 88.2.
TEST(DayTable, DateIsYearMonthDayOfTheValues) {
  const struct {
    const char* name;
    tavrel::AlmanacDay day;
    const char* row;
  } rows[] = {
      {"zero-padded", Day(1, 2, 2000, {{engine::CrossingKind::Rise, 6, 5, 88.2}}),
       "2000-02-01,55,37,-3,rise,06:05,88.2\n"},
      {"an early year padded to four digits", Day(9, 7, 900, {{engine::CrossingKind::Set, 18, 0, 300.04}}),
       "0900-07-09,55,37,-3,set,18:00,300.0\n"},
      {"a year past 9999 as a plain number", Day(21, 3, 12000, {{engine::CrossingKind::Rise, 6, 31, 88.25}}),
       "12000-03-21,55,37,-3,rise,06:31,88.3\n"},
      {"a year before 0 as a plain number", Day(1, 1, -5, {{engine::CrossingKind::Rise, 6, 31, 5.3}}),
       "-5-01-01,55,37,-3,rise,06:31,5.3\n"},
      {"values outside the calendar as they are",
       Day(0, 13, 2000, {{engine::CrossingKind::Rise, 6, 31, 5.3}}), "2000-13-00,55,37,-3,rise,06:31,5.3\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(tavrel::CsvRows(row.day), row.row);
  }
}

TEST(DayTable, ACrossingExactlyOnTheHorizonHasItsOwnKind) {
  tavrel::AlmanacDay day = Day(21, 3, 2000, {{engine::CrossingKind::Level, 12, 0, 180.0}});
  EXPECT_EQ(tavrel::CsvRows(day), "2000-03-21,55,37,-3,crossing,12:00,180.0\n");
  // Twilight must not rename a level crossing, which is neither dawn nor dusk.
  day.Twilight = true;
  EXPECT_EQ(tavrel::CsvRows(day), "2000-03-21,55,37,-3,crossing,12:00,180.0\n");
  EXPECT_EQ(nlohmann::json::parse(tavrel::JsonDay(day)).at("events").at(0).at("kind"), "crossing");
}

TEST(DayTable, JsonAzimuthIsTheNumberTheLineShows) {
  const tavrel::AlmanacDay day = Day(21, 3, 2000, {{engine::CrossingKind::Rise, 6, 31, 88.2281}});
  // The search includes the closing brace, so 88.2281 must be written as 88.2 with no digit after
  // it.
  EXPECT_NE(tavrel::JsonDay(day).find(R"("azimuth":88.2})"), std::string::npos);
}

}  // namespace

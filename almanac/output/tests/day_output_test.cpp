/*
 * Checks how DayOutput frames a run of days in text, CSV and JSON. Day builds a small almanac day,
 * Written sends a list of them through one output into a string, and the tests compare that string
 * with the expected text or parse it. Runs without days are covered too, since a header or
 * brackets must still appear.
 */
#include "almanac/output/day_output.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

namespace {

// The date changes with the argument, while the rising at 06:31 stays fixed. Lines serve the text
// format and the crossings serve the table and the JSON.
tavrel::AlmanacDay Day(std::int32_t day, bool complete) {
  tavrel::AlmanacDay result;
  result.Latitude = 55;
  result.Longitude = 37;
  result.Zone = -3;
  result.Day = day;
  result.Month = 3;
  result.Year = 2000;
  result.ZenithDegrees = 90.833;
  result.Events.Crossings = {{engine::CrossingKind::Rise, 6, 31, 88.2}};
  result.Lines = {"header " + std::to_string(day), "rise"};
  // A complete day ends with an empty line, which shows as the blank line between days. A day cut
  // short lacks it.
  if (complete) result.Lines.emplace_back();
  result.Complete = complete;
  return result;
}

std::string Written(tavrel::OutputFormat format, const std::vector<tavrel::AlmanacDay>& days) {
  std::ostringstream out;
  tavrel::DayOutput output(format, tavrel::OutputEncoding::Utf8, out);
  for (const tavrel::AlmanacDay& day : days) output.Add(day);
  // What follows the last day, such as the closing bracket of the JSON, may be written only here,
  // so the text is read after Finish.
  output.Finish();
  return out.str();
}

// Each format writes what comes before, each day, and what comes after; a day
// a fault cut short keeps its lines and rows and is left out of the json.
TEST(DayOutput, WritesEachDayAsItsFormatsView) {
  const struct {
    const char* name;
    tavrel::OutputFormat format;
    std::vector<tavrel::AlmanacDay> days;
    const char* written;
  } rows[] = {
      {"no day in the text", tavrel::OutputFormat::Text, {}, ""},
      {"the text of two days",
       tavrel::OutputFormat::Text,
       {Day(21, true), Day(22, false)},
       "header 21\nrise\n\nheader 22\nrise\n"},
      {"no day in the table",
       tavrel::OutputFormat::Csv,
       {},
       "date,latitude,longitude,zone,event,time,azimuth\n"},
      {"the table of two days",
       tavrel::OutputFormat::Csv,
       {Day(21, true), Day(22, false)},
       "date,latitude,longitude,zone,event,time,azimuth\n"
       "2000-03-21,55,37,-3,rise,06:31,88.2\n"
       "2000-03-22,55,37,-3,rise,06:31,88.2\n"},
      {"no day in the json", tavrel::OutputFormat::Json, {}, "[\n]\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Written(row.format, row.days), row.written);
  }
}

TEST(DayOutput, TheJsonIsOneArrayOfTheCompleteDays) {
  // The incomplete day comes last on purpose: leaving it out must not leave a comma behind the
  // second object.
  const std::string json =
      Written(tavrel::OutputFormat::Json, {Day(21, true), Day(22, true), Day(23, false)});
  const nlohmann::json days = nlohmann::json::parse(json);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days.at(0).at("date"), "2000-03-21");
  EXPECT_EQ(days.at(1).at("date"), "2000-03-22");
  EXPECT_EQ(json.substr(0, 3), "[\n{");
  // Parsing ignores line breaks, so the ends of the raw text are checked separately.
  EXPECT_EQ(json.substr(json.size() - 4), "}\n]\n");
}

}  // namespace

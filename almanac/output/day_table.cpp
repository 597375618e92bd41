/*
 * Turns one day's result into CSV rows or a JSON object by appending to a string. Both take the
 * crossings in their stored order and put the day's summary last.
 */
#include "almanac/output/day_table.h"

#include <nlohmann/json.hpp>

#include "almanac/text/event_names.h"

namespace tavrel {

std::string CsvHeaderRow() { return "date,latitude,longitude,zone,event,time,azimuth\n"; }

std::string CsvRows(const AlmanacDay& day) {
  std::string place;
  AppendDate(place, day.Year, day.Month, day.Day);
  for (const std::int32_t value : {day.Latitude, day.Longitude, day.Zone}) {
    place += ',';
    place += std::to_string(value);
  }
  place += ',';
  std::string rows;
  rows.reserve(3 * 64);
  for (const engine::HorizonCrossing& event : day.Events.Crossings) {
    rows += place;
    AppendEventCsvFields(rows, event, day.Twilight);
    rows += '\n';
  }
  // The summary takes the event column, and the two commas leave time and azimuth empty, so the
  // row keeps the header's seven fields.
  if (day.Events.Summary != engine::DaySummary::None) {
    rows += place;
    rows += SummaryName(day.Events.Summary);
    rows += ",,\n";
  }
  return rows;
}

// Written field by field: a JSON document built a day at a time costs more than the day's computation.
std::string JsonDay(const AlmanacDay& day) {
  std::string object = "{\"date\":\"";
  object.reserve(320);
  AppendDate(object, day.Year, day.Month, day.Day);
  object += "\",\"latitude\":";
  object += std::to_string(day.Latitude);
  object += ",\"longitude\":";
  object += std::to_string(day.Longitude);
  object += ",\"zone\":";
  object += std::to_string(day.Zone);
  object += ",\"zenith\":";
  // The library prints the double with as many digits as reading it back exactly needs.
  object += nlohmann::json(day.ZenithDegrees).dump();
  object += ",\"events\":[";
  for (const engine::HorizonCrossing& event : day.Events.Crossings) {
    // The last character tells whether an event came before: [ ahead of the first, } after one.
    if (object.back() == '}') object += ',';
    object += '{';
    AppendEventJsonMembers(object, event, day.Twilight);
    object += '}';
  }
  object += "],\"summary\":";
  object += SummaryJson(day.Events.Summary);
  object += '}';
  return object;
}

}  // namespace tavrel

/*
 * Formats a computed day as CSV, one row per crossing plus one for a summary, or as a single JSON
 * object with the crossings in an array.
 */
#include "almanac/cli/day_table.h"

#include <nlohmann/json.hpp>

#include "almanac/cli/event_names.h"

namespace tavrel {

// The column order must match the prefix and event fields that CsvRows joins.
std::string CsvHeaderRow() { return "date,latitude,longitude,zone,event,time,azimuth\n"; }

std::string CsvRows(const AlmanacDay& day) {
  const std::string place = DateText(day.Year, day.Month, day.Day) + "," + std::to_string(day.Latitude) +
                            "," + std::to_string(day.Longitude) + "," + std::to_string(day.Zone) + ",";
  std::string rows;
  for (const engine::HorizonCrossing& event : day.Events.Crossings) {
    rows += place + EventCsvFields(event, day.Twilight) + "\n";
  }
  // The name fills the event column and the two commas leave time and azimuth empty; with neither
  // crossings nor summary the result is an empty string.
  if (day.Events.Summary != engine::DaySummary::None)
    rows += place + SummaryName(day.Events.Summary) + ",,\n";
  return rows;
}

// Written field by field: a JSON document built a day at a time costs more than the day's computation.
std::string JsonDay(const AlmanacDay& day) {
  std::string object = "{\"date\":\"" + DateText(day.Year, day.Month, day.Day) +
                       "\",\"latitude\":" + std::to_string(day.Latitude) +
                       ",\"longitude\":" + std::to_string(day.Longitude) +
                       ",\"zone\":" + std::to_string(day.Zone) +
                       ",\"zenith\":" + nlohmann::json(day.ZenithDegrees).dump() + ",\"events\":[";
  for (const engine::HorizonCrossing& event : day.Events.Crossings) {
    // The text ends in [ before the first event and in } after each one, so commas fall only
    // between events.
    if (object.back() == '}') object += ',';
    object += "{" + EventJsonMembers(event, day.Twilight) + "}";
  }
  return object + "],\"summary\":" + SummaryJson(day.Events.Summary) + "}";
}

}  // namespace tavrel

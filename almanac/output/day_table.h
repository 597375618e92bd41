#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/almanac_run.h"

namespace tavrel {

// One day of the almanac: the numbers the run computed with and what it found,
// the one result that the text, the CSV table and the JSON are views of.
struct AlmanacDay {
  std::int32_t Latitude = 0;   // degrees, north positive
  std::int32_t Longitude = 0;  // degrees, east positive
  std::int32_t Zone = 0;       // hours local clock time lags universal time
  std::int32_t Day = 0;
  std::int32_t Month = 0;
  std::int32_t Year = 0;
  double ZenithDegrees = 0;  // of the sun's centre at the events
  bool Twilight = false;     // the events are the ends of twilight: dawn and dusk
  engine::DayEvents Events;
  std::vector<std::string> Lines;  // the window's list of the run, as far as it came
  bool Complete = false;           // false when a floating-point fault ended the run
};

// The header row of the table, with its line end.
std::string CsvHeaderRow();

// A row for each event and for the summary, each with its line end. No field
// can hold a comma, a quote or a line break, so none is quoted.
std::string CsvRows(const AlmanacDay& day);

// The day as one JSON object on one line.
std::string JsonDay(const AlmanacDay& day);

}  // namespace tavrel

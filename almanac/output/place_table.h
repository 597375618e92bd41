#pragma once

#include <string>
#include <vector>

#include "almanac/place/place_day.h"

namespace tavrel {

// What the rows and objects of a place's days repeat.
struct PlaceColumns {
  std::string LatitudeText;   // decimal degrees
  std::string LongitudeText;  // decimal degrees
  std::string ZoneText;       // the zone's name or the fixed offset
  std::string ZenithText;     // degrees, as a JSON number
  bool Twilight = false;      // the events are the ends of twilight: dawn and dusk
  std::string PlaceSource;    // where the place came from, as PlaceRequest::PlaceSource says
};

// "2026-12-22T08:59+03:00": the local clock time of an instant, to the minute, with its offset.
std::string LocalTimeText(const ClockInstant& at);
void AppendLocalTime(std::string& text, const ClockInstant& at);

// The header row of a place's table, with its line end.
std::string PlaceCsvHeaderRow();

// A row for each event and for the summary, each with its line end.
std::string PlaceCsvRows(const PlaceDay& day, const PlaceColumns& columns);

// The day as one JSON object on one line.
std::string PlaceJsonDay(const PlaceDay& day, const PlaceColumns& columns);

}  // namespace tavrel

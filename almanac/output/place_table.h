#pragma once

#include <string>
#include <vector>

#include "almanac/place/horizon_days.h"
#include "almanac/place/place_day.h"

namespace tavrel {

// What the rows and objects of a place's days repeat.
struct PlaceColumns {
  std::string LatitudeText;   // decimal degrees
  std::string LongitudeText;  // decimal degrees
  std::string ZoneText;       // the zone's name or the fixed offset
  std::string PlaceSource;    // where the place came from, as PlaceRequest::PlaceSource says
  std::string ElevationText;  // the observer's height of --elevation, metres, as a JSON number
};

// "2026-12-22T08:59+03:00": the local clock time of an instant, to the minute, with its offset.
std::string LocalTimeText(const ClockInstant& at);
void AppendLocalTime(std::string& text, const ClockInstant& at);

// The header row of a place's table, with its line end.
std::string PlaceCsvHeaderRow();

// A row for each event of every horizon, in the order of their instants, then
// one for each horizon's summary, each with its line end; one row "skipped"
// for a date the clocks skip.
std::string PlaceCsvRows(const PlaceHorizonsDay& day, const PlaceColumns& columns);

// The day as one JSON object on one line.
std::string PlaceJsonDay(const PlaceHorizonsDay& day, const PlaceColumns& columns);

// The events of the day's horizons in the order of their instants, each with its horizon, into `events`.
struct HorizonEvent {
  const HorizonDay* Of;
  const PlaceEvent* Event;
};
void EventsInOrder(const PlaceHorizonsDay& day, std::vector<HorizonEvent>& events);

}  // namespace tavrel

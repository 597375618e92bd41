#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <date/date.h>

#include "almanac/zones/zone_clock.h"
#include "engine/almanac_run.h"

namespace tavrel {

// An instant to the minute with the zone's offset from UTC at it.
struct ClockInstant {
  date::sys_seconds Instant;
  std::chrono::minutes Offset;  // local clock time minus UTC
};

// A rising or setting within a local day.
struct PlaceEvent {
  // Hour and Minute: the clock time since the local midnight of the offset the scan ran at, as the line shows
  // it.
  engine::HorizonCrossing Crossing;  // its line: engine::EventLineOf
  ClockInstant At;
};

// One local day of a place: every event from its first instant to the next
// day's, each once, whatever the clocks do in between.
struct PlaceDay {
  date::year_month_day Date;
  // The window's lines: the header, a line for each event, the summary line if any, an empty line.
  std::vector<std::string> Lines;
  std::vector<PlaceEvent> Events;
  engine::DaySummary Summary = engine::DaySummary::None;
  std::optional<ClockInstant> Noon;  // the sun's upper transit within the day
  // From the rising to the setting when the day has one of each in that
  // order; 0 when the sun stays down, 1440 when it stays up; else empty.
  std::optional<int> DayLengthMinutes;
};

// A place with its clock, as the almanac of its days needs it.
struct PlaceQuery {
  double LatitudeDeg = 0;   // north positive
  double LongitudeDeg = 0;  // east positive
  ZoneClock Clock{std::chrono::minutes(0)};
  double HorizonZenith = 0;  // of the sun's centre at the events, radians
  // The header's texts of the latitude, longitude and zone.
  std::string LatitudeText;
  std::string LongitudeText;
  std::string ZoneText;
};

// What one day of a series of a place's consecutive days leaves for the next:
// the sun's terms, and the instant the next day starts.
struct PlaceSeries {
  engine::NextDaySun Sun;
  std::optional<std::pair<date::local_days, date::sys_seconds>> NextDayStart;
};

// The almanac of one local date. A stretch of the day with one offset takes
// its events and transit from the engine's scan of that date at that offset,
// which covers the stretch because the stretch's clock times all fall on the
// date; so a day without a change of the clocks is exactly the scan at its
// offset. Throws platform::FloatFault as the engine does. `series`, when
// given, carries what it can from one day to the next in a series of days.
PlaceDay AlmanacOfPlaceDay(const PlaceQuery& query, date::year_month_day day, PlaceSeries* series = nullptr);

}  // namespace tavrel

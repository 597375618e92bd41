#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <date/date.h>

#include "almanac/sky/sun_course.h"
#include "almanac/sky/sun_ephemeris.h"
#include "almanac/sky/sun_sky.h"
#include "almanac/zones/zone_clock.h"
#include "engine/hour_scan.h"

namespace tavrel {

// An instant with the zone's offset from UTC at it.
struct ClockInstant {
  date::sys_seconds Instant;
  std::chrono::seconds Offset;  // local clock time minus UTC
};

// The instant its local time names as the tables print it: to the nearest minute of its clock.
date::sys_seconds PrintedInstant(const ClockInstant& at);

// A rising or setting within a local day.
struct PlaceEvent {
  // Hour and Minute: the clock time since the local midnight of the event's
  // offset, to the nearest minute, as the line shows it.
  engine::HorizonCrossing Crossing;  // its line: engine::EventLineOf
  ClockInstant At;                   // to the second
};

// One local day of a place: every crossing of the horizon from its first
// instant to the next day's, each once, on the local date of its instant,
// whatever the clocks do in between.
struct PlaceDay {
  date::year_month_day Date;
  // The window's lines: the header, a line for each event, the summary line if any, an empty line.
  std::vector<std::string> Lines;
  std::vector<PlaceEvent> Events;
  engine::DaySummary Summary = engine::DaySummary::None;
  // The sun's upper transits on the day's date, in order, each to the second
  // (none, one, or two where the transit falls near midnight), and the first of them.
  std::vector<ClockInstant> Noons;
  std::optional<ClockInstant> Noon;
  // The time the sun is up within the day, the sum of its stretches: in
  // minutes between the times as printed (the day's ends as they are), and in
  // seconds between the crossings as found, finer than a second.
  std::optional<int> DayLengthMinutes;
  double DayLengthSeconds = 0;
  bool UpAtStart = false;  // the side of the horizon at the day's first instant
  // On a day with no rising or no setting, the dates of the crossings around
  // the stretch without one, where known (StretchBounds): the last crossing
  // before it and the first after it.
  std::optional<date::year_month_day> StretchBegan;
  std::optional<date::year_month_day> StretchEnds;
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
  // How far the horizon lies below the eye's level, radians: every search adds it to its zenith distance.
  double HorizonDip = 0;
  // The sun's interpolated place, which every day and every copy of the query shares.
  std::shared_ptr<const sky::SunEphemeris> Ephemeris = std::make_shared<const sky::SunEphemeris>();
};

// The sky of the query's place.
sky::SunSky SkyOf(const PlaceQuery& query);
// The altitude of the query's horizon, degrees: its zenith distance and dip taken off.
double HorizonAltitudeDeg(const PlaceQuery& query);

// What one day of a series of a place's consecutive days leaves for the next:
// the place's sky, the instant the next day starts and the side of the
// horizon there, so that a crossing at midnight counts on one day only.
struct PlaceSeries {
  std::optional<sky::SunSky> Sky;
  std::optional<std::pair<date::local_days, date::sys_seconds>> NextDayStart;
  bool UpAtNextDayStart = false;
  // Room the days reuse rather than allocate anew: the course found and the stretches.
  sky::SkyCourse Course;
  std::vector<ClockStretch> Stretches;
  // The header's part up to the date, and the place's texts it was formed of.
  std::string HeaderPlace;
  std::array<std::string, 3> HeaderTexts;
};

// The almanac of one local date: the sun's course through the real sky
// (sky::CourseWithin) from the day's first instant to the next day's, each
// event on the clock that holds it. `series`, when given, carries what it can
// from one day to the next in a series of days.
PlaceDay AlmanacOfPlaceDay(const PlaceQuery& query, date::year_month_day day, PlaceSeries* series = nullptr);
// The same into `result`, whose vectors' room a series of days reuses; every field is the day's.
void AlmanacOfPlaceDay(const PlaceQuery& query, date::year_month_day day, PlaceSeries* series,
                       PlaceDay& result);

}  // namespace tavrel

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "almanac/cli/gregorian_date.h"
#include "engine/hour_scan.h"

namespace tavrel {

// One rising or setting as a calendar shows it.
struct CalendarEvent {
  GregorianDate LocalDate;  // the local day the event belongs to
  engine::CrossingKind Kind = engine::CrossingKind::Rise;
  std::chrono::sys_seconds Instant;
  double Azimuth = 0;  // degrees from north through east
};

struct SunCalendar {
  double LatitudeDeg = 0;   // north positive
  double LongitudeDeg = 0;  // east positive
  // Zenith distance of the sun's centre at the events, degrees; empty for
  // rising and setting, else the events are dawn and dusk.
  std::optional<double> ZenithDegrees;
  std::chrono::sys_seconds Stamp;  // when the file was made
  std::vector<CalendarEvent> Events;
};

// The events as an iCalendar file (RFC 5545): one VEVENT each, at its instant
// in UTC, with a UID made of the local date, the kind and the place, so that
// the same event gets the same UID on every run.
std::string SunCalendarText(const SunCalendar& calendar);

}  // namespace tavrel

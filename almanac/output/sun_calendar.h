#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include <date/date.h>

#include "almanac/place/place_day.h"

namespace tavrel {

// What every event of a calendar shares.
struct SunCalendar {
  double LatitudeDeg = 0;   // north positive
  double LongitudeDeg = 0;  // east positive
  // Zenith distance of the sun's centre at the events, degrees; empty for
  // rising and setting, else the events are dawn and dusk.
  std::optional<double> ZenithDegrees;
  date::sys_seconds Stamp;  // when the file was made
};

// Writes the risings and settings of a place's days as an iCalendar file
// (RFC 5545), day by day as they come: one VEVENT each, at its instant in
// UTC, with a UID made of the local date, the kind and the place, so that the
// same event gets the same UID on every run.
class SunCalendarWriter {
 public:
  // Writes the calendar's opening lines.
  SunCalendarWriter(std::ostream& out, const SunCalendar& calendar);

  void AddDay(const PlaceDay& day);

  // Writes the closing line.
  void Finish();

 private:
  std::ostream& out_;
  std::optional<double> zenithDegrees_;
  std::string latitude_;   // as the UIDs hold it: 55.7558N
  std::string longitude_;  // 37.6173E
  std::string place_;      // as the descriptions say it: 55.7558° N, 37.6173° E
  std::string geo_;        // the GEO property's value
  std::string stamp_;
};

}  // namespace tavrel

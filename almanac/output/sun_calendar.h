#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <date/date.h>

#include "almanac/place/horizon_days.h"
#include "almanac/place/place_day.h"

namespace tavrel {

// What every event of a calendar shares.
struct SunCalendar {
  double LatitudeDeg = 0;      // north positive
  double LongitudeDeg = 0;     // east positive
  double ElevationMetres = 0;  // the observer's height of --elevation, which the descriptions name
  date::sys_seconds Stamp;     // when the file was made
};

// Writes the risings and settings, or the dawns and dusks, of a place's days
// at each of their horizons as an iCalendar file (RFC 5545), day by day as
// they come: one VEVENT each, at its instant in UTC, with a UID made of the
// local date, the kind, the horizon's zenith and the place, so that the same
// event gets the same UID on every run. A run of days on which the sun stays
// on one side of a horizon is one all-day VEVENT over those dates ("Polar
// day", "No dusk (civil)"), and a date the clocks skip an all-day VEVENT of
// its own, so that the calendar shows them and is never without a component.
class SunCalendarWriter {
 public:
  // Writes the calendar's opening lines.
  SunCalendarWriter(std::ostream& out, const SunCalendar& calendar);

  void AddDay(const PlaceHorizonsDay& day);

  // Writes the run of days still open and the closing line.
  void Finish();

 private:
  // Consecutive days with one summary, AlwaysUp or AlwaysDown.
  struct StayingRun {
    engine::DaySummary Summary;
    date::year_month_day First;
    date::year_month_day Last;
  };

  // A horizon's events and its open run. Zenith: degrees; empty for rising and setting.
  struct Track {
    std::optional<double> ZenithDegrees;
    std::optional<StayingRun> Run;
  };

  void AddEvents(const PlaceDay& day, const Track& track);
  // Extends the open run by the day, or writes it and opens the day's own.
  void AddRunDay(const PlaceDay& day, Track& track);
  void WriteRun(Track& track);
  void WriteSkipped(date::year_month_day day);
  void WriteAllDay(std::string_view uidWord, date::year_month_day first, date::year_month_day last,
                   std::string_view summary, std::string_view description);

  std::vector<Track> tracks_;  // one a horizon, in the days' order of horizons
  std::ostream& out_;
  std::string latitude_;   // as the UIDs hold it: 55.7558N
  std::string longitude_;  // 37.6173E
  std::string place_;      // as the descriptions say it: 55.7558° N, 37.6173° E
  std::string geo_;        // the GEO property's value
  std::string stamp_;
};

}  // namespace tavrel

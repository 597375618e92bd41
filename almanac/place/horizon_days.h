#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <date/date.h>

#include "almanac/place/place_day.h"
#include "almanac/place/stretch_bounds.h"
#include "almanac/place/zeniths.h"

namespace tavrel {

// A place's local day at one horizon.
struct HorizonDay {
  const Horizon* Of = nullptr;
  PlaceDay Day;  // its events, summary and time above the horizon's edge
};

// A place's local day at each horizon asked for.
struct PlaceHorizonsDay {
  date::year_month_day Date;
  // The zone's clocks jump over the whole date (Pacific/Apia's 30 December 2011): no instant has it.
  bool Skipped = false;
  std::vector<HorizonDay> Horizons;  // in the horizons' order
  // The sun's time above the horizon, lowered by the dip, from the sun's own
  // search whatever the horizons: in minutes between the times as printed, and in seconds (PlaceDay's).
  std::optional<int> DayLengthMinutes;
  double DayLengthSeconds = 0;
  std::optional<ClockInstant> Noon;  // the sun's transit, which no horizon moves
  std::vector<ClockInstant> Noons;   // every upper transit of the date, in order (PlaceDay's)
};

// The days of a place at several horizons in one pass over the days: each day
// searched at each horizon in turn, each horizon keeping its own series
// (PlaceSeries), and at the sun's own horizon too when it is not among them,
// for the day's length.
class PlaceHorizonsSeries {
 public:
  // `place`'s HorizonZenith is each horizon's in turn; empty `horizons`: the sun's alone. With
  // `stretchBounds`, each horizon's days get the dates around their stretches (StretchBounds).
  PlaceHorizonsSeries(const PlaceQuery& place, std::vector<Horizon> horizons, bool stretchBounds);

  // The day at every horizon into `result`, whose room a series of days reuses; the days in order.
  // Throws platform::FloatFault as the search does.
  void DayOf(date::year_month_day day, PlaceHorizonsDay& result);

  // The same as a new record.
  PlaceHorizonsDay DayOf(date::year_month_day day);

 private:
  struct Track {
    PlaceQuery Query;
    PlaceSeries Series;
    std::optional<StretchBounds> Bounds;  // holds Query, so a track stays where it was made
  };

  std::vector<Horizon> horizons_;
  std::vector<std::unique_ptr<Track>> tracks_;  // one a horizon, then the sun's when it is none of them
  std::size_t sunTrack_ = 0;
  PlaceDay sunDay_;  // the sun's day when it is no horizon of the list
};

// Whether the zone's clocks jump over the whole local date, so that no instant has it.
bool IsSkippedDate(const ZoneClock& clock, date::year_month_day day);

}  // namespace tavrel

#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <date/date.h>

#include "almanac/place/place_day.h"
#include "almanac/place/place_option_texts.h"
#include "almanac/zones/zone_clock.h"

namespace tavrel {

// What is wrong with the place options, as one line for the user.
class PlaceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A place, its clock and the first local date of the days asked for.
struct PlaceRequest {
  double LatitudeDeg = 0;            // north positive
  double LongitudeDeg = 0;           // east positive
  const char* PlaceTable = nullptr;  // the table of the zone's own place; null for a given place
  ZoneClock Clock{std::chrono::minutes(0)};
  date::year_month_day First;
};

// Reads the place options: --lat and --lon, or the place of --tz from the
// zone table; the clock of --tz, of --utc-offset or the system's local zone;
// --date or today on that clock at `now`. Throws PlaceError naming what is wrong.
PlaceRequest ResolvePlace(const PlaceOptionTexts& texts, std::chrono::system_clock::time_point now);

// What the engine's runs of a resolved place need. horizonZenith: radians.
PlaceQuery PlaceQueryOf(const PlaceRequest& request, double horizonZenith);

}  // namespace tavrel

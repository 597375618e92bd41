#pragma once

#include <optional>

#include <date/date.h>

#include "almanac/place/place_day.h"
#include "almanac/place/sun_state.h"
#include "almanac/sky/sun_sky.h"

namespace tavrel {

// The sun at one instant of a place, and what comes next.
struct SunNow {
  ClockInstant At;
  sky::HorizonPlace Sky;
  SunState State = SunState::Night;
  // The first of each after the instant within kWaitHorizon, from the place's days.
  std::optional<ClockInstant> NextRise;
  std::optional<ClockInstant> NextSet;
  std::optional<ClockInstant> NextNoon;
};

// The sun's centre at `at` by ERFA at that instant (sky::SunSky::ExactPlaceAt),
// the next rising and setting of the place's almanac of days (at
// query.HorizonZenith, moved down by query.HorizonDip as every search is) and
// the next upper transit, whatever its date.
SunNow SunNowAt(const PlaceQuery& query, date::sys_seconds at);

}  // namespace tavrel

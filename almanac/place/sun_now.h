#pragma once

#include <optional>

#include <date/date.h>

#include "almanac/place/place_day.h"
#include "almanac/place/sun_state.h"
#include "engine/sun_in_sky.h"

namespace tavrel {

// The sun at one instant of a place, and what comes next.
struct SunNow {
  ClockInstant At;
  engine::SkyPlace Sky;
  SunState State = SunState::Night;
  // The first of each after the instant within kWaitHorizon, from the place's days.
  std::optional<ClockInstant> NextRise;
  std::optional<ClockInstant> NextSet;
  std::optional<ClockInstant> NextNoon;
};

// The sun's centre at `at` by the day's model, and the next rising, setting
// and transit of the place's almanac of days (at query.HorizonZenith, moved
// down by query.HorizonDip as every search is). Throws platform::FloatFault
// as the engine does.
SunNow SunNowAt(const PlaceQuery& query, date::sys_seconds at);

// The universal date of an instant as days from the epoch at its 0 h, and the
// time of day as a fraction, as engine::SunInSky takes them.
struct EpochDay {
  double T0;
  double DayFraction;
};
EpochDay EpochDayOf(date::sys_seconds at);

}  // namespace tavrel

/*
 * Places the sun at one instant and finds the next rising, setting and noon after it. SunNowAt
 * splits the instant into a UTC day and a fraction for engine::SunInSky and names the state from
 * the altitude. It then walks the place's local days in order through one PlaceSeries until all
 * three slots are filled or the days run out.
 */
#include "almanac/place/sun_now.h"

#include "almanac/place/next_event.h"
#include "platform/arithmetic/degree.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace tavrel {
namespace {

// 1970-01-01 at 0 h, in days from the epoch (JD 2440587.5 - 2451545).
constexpr double kUnixDayZero = -10957.5;

// A filled slot is kept, so candidates must come in time order for the earliest to win. An event
// exactly at `at` does not count as next.
void TakeFirstAfter(std::optional<ClockInstant>& slot, const ClockInstant& candidate, date::sys_seconds at) {
  if (!slot && candidate.Instant > at) slot = candidate;
}

}  // namespace

EpochDay EpochDayOf(date::sys_seconds at) {
  const date::sys_days day = std::chrono::floor<date::days>(at);
  const auto seconds = (at - day).count();
  // At 2000-01-01 12:00 UTC the day count is 10957, so T0 is -0.5 and DayFraction 0.5.
  return {static_cast<double>(day.time_since_epoch().count()) + kUnixDayZero,
          platform::Store(platform::Extended(static_cast<double>(seconds)) / 86400)};
}

SunNow SunNowAt(const PlaceQuery& query, date::sys_seconds at) {
  SunNow now;
  now.At = {at, query.Clock.OffsetAt(at)};
  const EpochDay day = EpochDayOf(at);
  now.Sky = engine::SunInSky(day.T0, day.DayFraction, query.LatitudeDeg, query.LongitudeDeg);
  // SunStateOf takes the dip in degrees, hence the division by kDegree.
  now.State = SunStateOf(now.Sky.AltitudeDeg, platform::Store(platform::Extended(query.HorizonDip) /
                                                              platform::Extended(platform::kDegree)));

  // The local day of the instant may hold all three still ahead of it.
  PlaceSeries series;
  const date::sys_days first{query.Clock.LocalDayOf(at).time_since_epoch()};
  // The extra day covers a limit that a change of offset carries into the next local date.
  for (date::sys_days d = first; d <= first + kWaitHorizon + date::days(1); d += date::days(1)) {
    const PlaceDay placeDay = AlmanacOfPlaceDay(query, date::year_month_day{d}, &series);
    for (const PlaceEvent& event : placeDay.Events) {
      if (event.Crossing.Kind == engine::CrossingKind::Rise) TakeFirstAfter(now.NextRise, event.At, at);
      if (event.Crossing.Kind == engine::CrossingKind::Set) TakeFirstAfter(now.NextSet, event.At, at);
    }
    if (placeDay.Noon) TakeFirstAfter(now.NextNoon, *placeDay.Noon, at);
    if (now.NextRise && now.NextSet && now.NextNoon) break;
  }
  // The walk covers whole days and can pass the limit, which counts from the instant itself, so
  // later finds are dropped here.
  const date::sys_seconds last = at + kWaitHorizon;
  for (std::optional<ClockInstant>* slot : {&now.NextRise, &now.NextSet, &now.NextNoon}) {
    if (*slot && (*slot)->Instant > last) slot->reset();
  }
  return now;
}

}  // namespace tavrel

/*
 * Works out the sun's position and state at an instant, then looks ahead for the next rising,
 * setting and upper transit. Rising and setting come from a walk over the place's local days, the
 * transit from a direct search on the same sky, and what lies too far ahead is dropped at the end.
 */
#include "almanac/place/sun_now.h"

#include <numbers>

#include "almanac/place/next_event.h"
#include "almanac/place/search_seconds.h"

namespace tavrel {
namespace {

void TakeFirstAfter(std::optional<ClockInstant>& slot, const ClockInstant& candidate, date::sys_seconds at) {
  // A filled slot stays, so events fed in time order leave the earliest one.
  if (!slot && candidate.Instant > at) slot = candidate;
}

}  // namespace

SunNow SunNowAt(const PlaceQuery& query, date::sys_seconds at) {
  SunNow now;
  now.At = {at, query.Clock.OffsetAt(at)};
  const sky::SunSky sky = SkyOf(query);
  now.Sky = sky.ExactPlaceAt(SecondsOf(at));
  // HorizonDip is in radians, while SunStateOf takes degrees.
  now.State = SunStateOf(now.Sky.AltitudeDeg, query.HorizonDip * 180 / std::numbers::pi);

  // The local day of the instant may hold both still ahead of it.
  PlaceSeries series;
  const date::sys_days first{query.Clock.LocalDayOf(at).time_since_epoch()};
  // The walk goes a day past kWaitHorizon; a crossing found beyond the limit is cleared below.
  for (date::sys_days d = first; d <= first + kWaitHorizon + date::days(1); d += date::days(1)) {
    const PlaceDay placeDay = AlmanacOfPlaceDay(query, date::year_month_day{d}, &series);
    for (const PlaceEvent& event : placeDay.Events) {
      if (event.Crossing.Kind == engine::CrossingKind::Rise) TakeFirstAfter(now.NextRise, event.At, at);
      if (event.Crossing.Kind == engine::CrossingKind::Set) TakeFirstAfter(now.NextSet, event.At, at);
    }
    if (now.NextRise && now.NextSet) break;
  }
  const date::sys_seconds transit = InstantOf(sky::NextUpperTransit(sky, SecondsOf(at)));
  if (transit > at) now.NextNoon = ClockInstant{transit, query.Clock.OffsetAt(transit)};
  const date::sys_seconds last = at + kWaitHorizon;
  for (std::optional<ClockInstant>* slot : {&now.NextRise, &now.NextSet, &now.NextNoon}) {
    if (*slot && (*slot)->Instant > last) slot->reset();
  }
  return now;
}

}  // namespace tavrel

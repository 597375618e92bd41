#pragma once

#include <optional>

#include <date/date.h>

#include "almanac/place/place_day.h"

namespace tavrel {

// How far from a day the search for the crossings around its stretch goes.
inline constexpr date::days kStretchReach{366};

// The dates around a stretch of days on which the sun stays up or stays down,
// for the days of a series taken in order: the last crossing before the
// stretch (a rising before a polar day) and the first after it, each looked
// for once a stretch and up to kStretchReach away.
class StretchBounds {
 public:
  explicit StretchBounds(const PlaceQuery& query) : query_(query) {}

  // Sets day.StretchBegan and day.StretchEnds on a day with no crossing, and
  // on a day without a rising or without a setting, whose last crossing
  // begins the stretch.
  void Fill(PlaceDay& day);

 private:
  // The nearest date with a crossing from `from` on, a day at a time in `step`'s direction.
  std::optional<date::year_month_day> NearestCrossing(date::sys_days from, date::days step) const;

  const PlaceQuery& query_;
  std::optional<date::sys_days> previous_;  // the day Fill saw last
  std::optional<date::year_month_day> began_;
  std::optional<std::optional<date::year_month_day>> ends_;  // found for the stretch the last day was in
};

}  // namespace tavrel

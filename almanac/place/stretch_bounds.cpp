#include "almanac/place/stretch_bounds.h"

namespace tavrel {

void StretchBounds::Fill(PlaceDay& day) {
  const date::sys_days today{day.Date};
  const bool follows = previous_ && *previous_ + date::days(1) == today;
  previous_ = today;
  if (!day.Events.empty()) {
    began_ = day.Date;
    ends_.reset();
    // A day without a rising or without a setting starts a stretch with its last crossing.
    if (day.Summary != engine::DaySummary::NoRise && day.Summary != engine::DaySummary::NoSet) return;
    ends_ = NearestCrossing(today + date::days(1), date::days(1));
    day.StretchBegan = began_;
    day.StretchEnds = *ends_;
    return;
  }
  if (!follows) {
    began_ = NearestCrossing(today - date::days(1), date::days(-1));
    ends_.reset();
  }
  if (!ends_) ends_ = NearestCrossing(today + date::days(1), date::days(1));
  day.StretchBegan = began_;
  day.StretchEnds = *ends_;
}

std::optional<date::year_month_day> StretchBounds::NearestCrossing(date::sys_days from,
                                                                   date::days step) const {
  PlaceSeries series;
  for (date::days k{0}; k < kStretchReach; ++k) {
    // A series runs forward only; backward, each day stands alone.
    const date::year_month_day day{from + k * step.count()};
    const PlaceDay found = AlmanacOfPlaceDay(query_, day, step.count() > 0 ? &series : nullptr);
    if (!found.Events.empty()) return day;
  }
  return std::nullopt;
}

}  // namespace tavrel

/*
 * Computes a place's days at several horizons side by side. The constructor gives each horizon a
 * track with its own query and series, and DayOf fills the result from the tracks in that order.
 * The day length and the noons come from the sun's own horizon, for which an extra track is added
 * when the caller did not ask for it.
 */
#include "almanac/place/horizon_days.h"

#include <utility>

namespace tavrel {

PlaceHorizonsSeries::PlaceHorizonsSeries(const PlaceQuery& place, std::vector<Horizon> horizons,
                                         bool stretchBounds)
    : horizons_(horizons.empty() ? std::vector<Horizon>{Horizon{}} : std::move(horizons)) {
  const auto addTrack = [&](const Horizon& horizon, bool bounds) {
    auto track = std::make_unique<Track>();
    track->Query = place;
    track->Query.HorizonZenith = HorizonZenithRadians(horizon);
    if (bounds) track->Bounds.emplace(track->Query);
    tracks_.push_back(std::move(track));
  };
  // The count of horizons means "not found". With two twilights it stays 2, which is also the
  // index of the extra track added below.
  sunTrack_ = horizons_.size();
  for (std::size_t k = 0; k < horizons_.size(); ++k) {
    addTrack(horizons_[k], stretchBounds);
    if (horizons_[k].Sun && sunTrack_ == horizons_.size()) sunTrack_ = k;
  }
  if (sunTrack_ == horizons_.size()) addTrack(Horizon{}, false);
}

void PlaceHorizonsSeries::DayOf(date::year_month_day day, PlaceHorizonsDay& result) {
  result.Date = day;
  result.Skipped = IsSkippedDate(tracks_.front()->Query.Clock, day);
  result.Horizons.resize(horizons_.size());
  for (std::size_t k = 0; k < tracks_.size(); ++k) {
    Track& track = *tracks_[k];
    PlaceDay& placeDay = k < horizons_.size() ? result.Horizons[k].Day : sunDay_;
    // Points into this series' own list, so the series must outlive the result.
    if (k < horizons_.size()) result.Horizons[k].Of = &horizons_[k];
    AlmanacOfPlaceDay(track.Query, day, &track.Series, placeDay);
    if (track.Bounds) track.Bounds->Fill(placeDay);
    // A date without an instant has no time above any edge, not a time of none.
    if (result.Skipped) placeDay.DayLengthMinutes.reset();
  }
  const PlaceDay& sun = sunTrack_ < horizons_.size() ? result.Horizons[sunTrack_].Day : sunDay_;
  result.DayLengthMinutes = sun.DayLengthMinutes;
  result.DayLengthSeconds = sun.DayLengthSeconds;
  result.Noon = sun.Noon;
  result.Noons = sun.Noons;
}

PlaceHorizonsDay PlaceHorizonsSeries::DayOf(date::year_month_day day) {
  PlaceHorizonsDay result;
  DayOf(day, result);
  return result;
}

bool IsSkippedDate(const ZoneClock& clock, date::year_month_day day) {
  const date::local_days local{date::sys_days{day}.time_since_epoch()};
  // A skipped date has no time of its own: the next date starts no later than it does.
  return clock.DayStart(local + date::days(1)) <= clock.DayStart(local);
}

}  // namespace tavrel

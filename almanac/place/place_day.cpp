#include "almanac/place/place_day.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "almanac/text/clock_text.h"
#include "almanac/text/field_text.h"
#include "engine/event_text.h"

namespace tavrel {
namespace {

// Two scans of one day put the same crossing closer together than this.
constexpr std::chrono::minutes kSameCrossing{2};

// One run of the engine for the date at one offset.
struct OffsetScan {
  std::vector<std::string> Lines;
  engine::DayEvents Events;
  date::sys_seconds Start;  // the instant of its hour 0
  std::chrono::minutes Offset;
};

OffsetScan ScanAt(const PlaceQuery& query, date::year_month_day day, std::chrono::minutes offset,
                  engine::NextDaySun* series) {
  OffsetScan scan;
  scan.Offset = offset;
  scan.Start = date::sys_seconds{date::sys_days{day}} - offset;
  const engine::AlmanacInput input{{query.LatitudeText, 0},
                                   {query.LongitudeText, 0},
                                   {query.ZoneText, 0},
                                   FieldOf(static_cast<std::int32_t>(static_cast<unsigned>(day.day()))),
                                   FieldOf(static_cast<std::int32_t>(static_cast<unsigned>(day.month()))),
                                   FieldOf(static_cast<std::int32_t>(day.year()))};
  // The engine's zone is the hours local clock time lags universal time.
  const engine::RealPlace place{query.LatitudeDeg, query.LongitudeDeg,
                                -static_cast<double>(offset.count()) / 60};
  engine::RunAlmanac(
      input, scan.Lines,
      {.HorizonZenith = query.HorizonZenith, .Events = &scan.Events, .Place = place, .Series = series});
  return scan;
}

PlaceEvent EventOf(const OffsetScan& scan, std::size_t index) {
  const engine::HorizonCrossing& crossing = scan.Events.Crossings[index];
  const date::sys_seconds instant =
      scan.Start + std::chrono::hours(crossing.Hour) + std::chrono::minutes(crossing.Minute);
  return {crossing, {instant, scan.Offset}};
}

// The transit to the nearest minute.
date::sys_seconds TransitOf(const OffsetScan& scan) {
  return scan.Start +
         std::chrono::minutes(static_cast<long long>(std::floor(scan.Events.TransitHour * 60 + 0.5)));
}

// A candidate event of a day that runs through more than one offset.
struct Candidate {
  PlaceEvent Event;
  std::size_t Stretch;
  bool Own;  // within its own stretch
  bool Keep;
};

std::chrono::minutes OffsetWithin(const std::vector<ClockStretch>& stretches, date::sys_seconds instant) {
  for (const ClockStretch& stretch : stretches) {
    if (instant < stretch.End) return stretch.Offset;
  }
  return stretches.back().Offset;
}

bool IsRiseOrSet(const PlaceEvent& event) {
  return event.Crossing.Kind == engine::CrossingKind::Rise ||
         event.Crossing.Kind == engine::CrossingKind::Set;
}

// The events of the stretches' scans, each within its own stretch. Near a
// change of the clocks both scans may see one crossing: the pair counts once,
// taken from the scan whose stretch holds it, so that it is neither lost nor
// counted twice when the two roundings fall on either side of the change.
std::vector<PlaceEvent> MergeStretches(const std::vector<ClockStretch>& stretches,
                                       const std::vector<OffsetScan>& scans, date::sys_seconds dayEnd) {
  std::vector<Candidate> candidates;
  for (std::size_t k = 0; k < scans.size(); ++k) {
    const bool last = k + 1 == scans.size();
    const date::sys_seconds from = k == 0 ? stretches[k].Start : stretches[k].Start - kSameCrossing;
    const date::sys_seconds to = last ? dayEnd : stretches[k].End + kSameCrossing;
    for (std::size_t i = 0; i < scans[k].Events.Crossings.size(); ++i) {
      PlaceEvent event = EventOf(scans[k], i);
      const date::sys_seconds instant = event.At.Instant;
      if (instant < from || instant > to) continue;
      // The last stretch keeps an event of its scan's last half minute, as a day at one offset does.
      const bool own = instant >= stretches[k].Start && (instant < stretches[k].End || last);
      candidates.push_back({std::move(event), k, own, own});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.Event.At.Instant < b.Event.At.Instant;
  });
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    for (std::size_t j = i + 1;
         j < candidates.size() &&
         candidates[j].Event.At.Instant - candidates[i].Event.At.Instant <= kSameCrossing;
         ++j) {
      Candidate& a = candidates[i];
      Candidate& b = candidates[j];
      if (a.Stretch == b.Stretch || a.Event.Crossing.Kind != b.Event.Crossing.Kind) continue;
      const bool takeB = b.Own && !a.Own;
      a.Keep = !takeB;
      b.Keep = takeB;
    }
  }
  std::vector<PlaceEvent> events;
  for (Candidate& candidate : candidates) {
    if (!candidate.Keep) continue;
    // A pair taken from across the change has the clock of the stretch that holds it.
    if (!candidate.Own) candidate.Event.At.Offset = OffsetWithin(stretches, candidate.Event.At.Instant);
    events.push_back(std::move(candidate.Event));
  }
  return events;
}

// The summary of merged events, by the engine's rule: by the flags, or by the last scan when nothing was
// found.
engine::DaySummary SummaryOf(const std::vector<PlaceEvent>& events, engine::DaySummary lastScan) {
  const auto found = [&](engine::CrossingKind kind) {
    return std::any_of(events.begin(), events.end(),
                       [&](const PlaceEvent& e) { return e.Crossing.Kind == kind; });
  };
  const bool rise = found(engine::CrossingKind::Rise);
  const bool set = found(engine::CrossingKind::Set);
  if (!rise && !set) {
    return lastScan == engine::DaySummary::AlwaysUp || lastScan == engine::DaySummary::AlwaysDown
               ? lastScan
               : engine::DaySummary::None;
  }
  if (!rise) return engine::DaySummary::NoRise;
  if (!set) return engine::DaySummary::NoSet;
  return engine::DaySummary::None;
}

// The window's lines of merged events, as a scan of them would give them.
std::vector<std::string> LinesOf(const std::string& header, const PlaceDay& day) {
  std::vector<std::string> lines = {header};
  for (const PlaceEvent& event : day.Events) lines.push_back(engine::EventLineOf(event.Crossing));
  if (day.Summary != engine::DaySummary::None) lines.emplace_back(engine::SummaryText(day.Summary));
  lines.emplace_back();
  return lines;
}

std::optional<int> DayLengthOf(const PlaceDay& day) {
  if (day.Summary == engine::DaySummary::AlwaysDown) return 0;
  if (day.Summary == engine::DaySummary::AlwaysUp) return kMinutesPerDay;
  const PlaceEvent* rise = nullptr;
  const PlaceEvent* set = nullptr;
  for (const PlaceEvent& event : day.Events) {
    if (!IsRiseOrSet(event)) continue;
    const PlaceEvent*& slot = event.Crossing.Kind == engine::CrossingKind::Rise ? rise : set;
    if (slot) return std::nullopt;  // two of a kind
    slot = &event;
  }
  if (!rise || !set || set->At.Instant < rise->At.Instant) return std::nullopt;
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::minutes>(set->At.Instant - rise->At.Instant).count());
}

}  // namespace

PlaceDay AlmanacOfPlaceDay(const PlaceQuery& query, date::year_month_day day, PlaceSeries* series) {
  const date::local_days local{date::sys_days{day}.time_since_epoch()};
  const bool startKnown = series && series->NextDayStart && series->NextDayStart->first == local;
  const date::sys_seconds dayStart = startKnown ? series->NextDayStart->second : query.Clock.DayStart(local);
  const date::sys_seconds dayEnd = query.Clock.DayStart(local + date::days(1));
  if (series) series->NextDayStart = {local + date::days(1), dayEnd};
  const std::vector<ClockStretch> stretches = query.Clock.Stretches(dayStart, dayEnd);

  std::vector<OffsetScan> scans;
  scans.reserve(stretches.size());
  for (const ClockStretch& stretch : stretches)
    scans.push_back(ScanAt(query, day, stretch.Offset, series ? &series->Sun : nullptr));

  PlaceDay result;
  result.Date = day;
  if (scans.size() == 1) {
    result.Events.reserve(scans[0].Events.Crossings.size());
    for (std::size_t i = 0; i < scans[0].Events.Crossings.size(); ++i)
      result.Events.push_back(EventOf(scans[0], i));
    result.Summary = scans[0].Events.Summary;
    result.Lines = std::move(scans[0].Lines);
  } else {
    result.Events = MergeStretches(stretches, scans, dayEnd);
    result.Summary = SummaryOf(result.Events, scans.back().Events.Summary);
    result.Lines = LinesOf(scans.front().Lines.front(), result);
  }
  for (std::size_t k = 0; k < scans.size() && !result.Noon; ++k) {
    const date::sys_seconds transit = TransitOf(scans[k]);
    if (transit >= stretches[k].Start && transit < stretches[k].End)
      result.Noon = ClockInstant{transit, scans[k].Offset};
  }
  result.DayLengthMinutes = DayLengthOf(result);
  return result;
}

}  // namespace tavrel

#include "almanac/place/place_day.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/crossing_search.h"
#include "engine/event_text.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace tavrel {
namespace {

// One run of the engine for the date at one offset.
struct OffsetScan {
  engine::DayEvents Events;
  date::sys_seconds Start;  // the instant of its hour 0
  std::chrono::seconds Offset;
};

// The run's lines are not asked for: the day forms its header itself (HeaderOf).
OffsetScan ScanAt(const PlaceQuery& query, date::year_month_day day, std::chrono::seconds offset,
                  engine::NextDaySun* series) {
  OffsetScan scan;
  scan.Offset = offset;
  scan.Start = date::sys_seconds{date::sys_days{day}} - offset;
  const engine::AlmanacInput input{{},
                                   {},
                                   {},
                                   {{}, static_cast<std::int32_t>(static_cast<unsigned>(day.day()))},
                                   {{}, static_cast<std::int32_t>(static_cast<unsigned>(day.month()))},
                                   {{}, static_cast<std::int32_t>(day.year())}};
  // The engine's zone is the hours local clock time lags universal time.
  const engine::RealPlace place{query.LatitudeDeg, query.LongitudeDeg,
                                -static_cast<double>(offset.count()) / 3600};
  std::vector<std::string> none;
  engine::RunAlmanac(
      input, none,
      {.HorizonZenith = platform::Store(platform::Extended(query.HorizonZenith) + query.HorizonDip),
       .Events = &scan.Events,
       .Place = place,
       .Series = series,
       .CourseOnly = true,
       .WithoutLines = true});
  return scan;
}

// The decimal text of a number, as std::to_string writes it, in `room`.
std::string_view DecimalText(std::int32_t value, std::array<char, 16>& room) {
  const std::to_chars_result end = std::to_chars(room.data(), room.data() + room.size(), value);
  return {room.data(), static_cast<std::size_t>(end.ptr - room.data())};
}

// The day's header line, as the engine's run of the date forms it, into
// `line`: the place's part kept in `series` while the place's texts stay.
void HeaderOf(const PlaceQuery& query, date::year_month_day day, PlaceSeries* series, std::string& line) {
  PlaceSeries own;
  PlaceSeries& kept = series ? *series : own;
  if (kept.HeaderPlace.empty() || kept.HeaderTexts[0] != query.LatitudeText ||
      kept.HeaderTexts[1] != query.LongitudeText || kept.HeaderTexts[2] != query.ZoneText) {
    kept.HeaderTexts = {query.LatitudeText, query.LongitudeText, query.ZoneText};
    kept.HeaderPlace = engine::HeaderPlacePart(
        {{query.LatitudeText, 0}, {query.LongitudeText, 0}, {query.ZoneText, 0}, {}, {}, {}});
  }
  std::array<char, 16> dayRoom;
  std::array<char, 16> monthRoom;
  std::array<char, 16> yearRoom;
  line.assign(kept.HeaderPlace);
  engine::AppendHeaderDate(
      line, DecimalText(static_cast<std::int32_t>(static_cast<unsigned>(day.day())), dayRoom),
      DecimalText(static_cast<std::int32_t>(static_cast<unsigned>(day.month())), monthRoom),
      DecimalText(static_cast<std::int32_t>(day.year()), yearRoom));
}

// Hours from the scan's start to an instant of its stretch, within the scan's 24.
double HoursOf(const OffsetScan& scan, date::sys_seconds instant) {
  const double hours = static_cast<double>((instant - scan.Start).count()) / 3600;
  return std::clamp(hours, 0.0, static_cast<double>(engine::kHoursOfTheScan));
}

// Seconds to the nearest, for a time at or after the scan's start.
std::chrono::seconds SecondsOf(double hours) {
  return std::chrono::seconds(platform::Trunc(platform::Extended(hours) * 3600 + platform::Extended(0.5)));
}

PlaceEvent EventOf(const OffsetScan& scan, const engine::TimedCrossing& crossing) {
  const std::chrono::seconds sinceStart = SecondsOf(crossing.Hours);
  const auto minutes =
      std::chrono::floor<std::chrono::minutes>(sinceStart + std::chrono::seconds(30)).count();
  PlaceEvent event;
  event.Crossing.Kind = crossing.Kind;
  event.Crossing.Hour = static_cast<std::int32_t>(minutes / 60);
  event.Crossing.Minute = static_cast<std::int32_t>(minutes % 60);
  event.Crossing.Azimuth = crossing.Azimuth;
  event.At = {scan.Start + sinceStart, scan.Offset};
  return event;
}

// The transit to the nearest minute.
date::sys_seconds TransitOf(const OffsetScan& scan) {
  return scan.Start +
         std::chrono::minutes(static_cast<long long>(std::floor(scan.Events.TransitHour * 60 + 0.5)));
}

// The summary by the engine's rule: by the events found, or by the side the sun stayed on.
engine::DaySummary SummaryOf(const std::vector<PlaceEvent>& events, bool up) {
  const auto found = [&](engine::CrossingKind kind) {
    return std::any_of(events.begin(), events.end(),
                       [&](const PlaceEvent& e) { return e.Crossing.Kind == kind; });
  };
  const bool rise = found(engine::CrossingKind::Rise);
  const bool set = found(engine::CrossingKind::Set);
  if (!rise && !set) return up ? engine::DaySummary::AlwaysUp : engine::DaySummary::AlwaysDown;
  if (!rise) return engine::DaySummary::NoRise;
  if (!set) return engine::DaySummary::NoSet;
  return engine::DaySummary::None;
}

// The window's lines of the day's events, as a scan of them would give them,
// into the day's own vector: the strings there keep their room for the next day.
void FillLines(PlaceDay& day) {
  std::vector<std::string>& lines = day.Lines;
  const bool summary = day.Summary != engine::DaySummary::None;
  lines.resize(day.Events.size() + (summary ? 3 : 2));
  std::size_t k = 1;  // the header's line stays as HeaderOf formed it
  for (const PlaceEvent& event : day.Events) {
    lines[k].clear();
    engine::AppendEventLine(lines[k++], event.Crossing);
  }
  if (summary) lines[k++].assign(engine::SummaryText(day.Summary));
  lines[k].clear();
}

// The sum of the day's stretches with the sun up, in minutes between the times as printed.
int PrintedDayLength(const PlaceDay& day, date::sys_seconds dayStart, date::sys_seconds dayEnd) {
  std::chrono::seconds printed{0};
  std::optional<date::sys_seconds> upSince;
  if (day.UpAtStart) upSince = dayStart;
  for (const PlaceEvent& event : day.Events) {
    if (event.Crossing.Kind == engine::CrossingKind::Rise) {
      upSince = PrintedInstant(event.At);
    } else if (upSince) {
      printed += PrintedInstant(event.At) - *upSince;
      upSince.reset();
    }
  }
  if (upSince) printed += dayEnd - *upSince;
  return static_cast<int>(std::chrono::floor<std::chrono::minutes>(printed).count());
}

}  // namespace

date::sys_seconds PrintedInstant(const ClockInstant& at) {
  const auto local = at.Instant + at.Offset;
  return std::chrono::floor<std::chrono::minutes>(local + std::chrono::seconds(30)) - at.Offset;
}

PlaceDay AlmanacOfPlaceDay(const PlaceQuery& query, date::year_month_day day, PlaceSeries* series) {
  PlaceDay result;
  AlmanacOfPlaceDay(query, day, series, result);
  return result;
}

void AlmanacOfPlaceDay(const PlaceQuery& query, date::year_month_day day, PlaceSeries* series,
                       PlaceDay& result) {
  // Every field anew, but the vectors' room, which the day's lines and events reuse.
  std::vector<std::string> roomOfLines = std::move(result.Lines);
  std::vector<PlaceEvent> roomOfEvents = std::move(result.Events);
  result = PlaceDay{};
  result.Lines = std::move(roomOfLines);
  result.Events = std::move(roomOfEvents);
  result.Events.clear();
  const date::local_days local{date::sys_days{day}.time_since_epoch()};
  const bool startKnown = series && series->NextDayStart && series->NextDayStart->first == local;
  const date::sys_seconds dayStart = startKnown ? series->NextDayStart->second : query.Clock.DayStart(local);
  const date::sys_seconds dayEnd = query.Clock.DayStart(local + date::days(1));
  std::vector<ClockStretch> ownStretches;
  std::vector<ClockStretch>& stretches = series ? series->Stretches : ownStretches;
  query.Clock.Stretches(dayStart, dayEnd, stretches);

  result.Date = day;
  std::optional<bool> up;
  if (startKnown) up = series->UpAtNextDayStart;
  double upHours = 0;
  engine::CourseCrossings ownFound;
  engine::CourseCrossings& found = series ? series->Found : ownFound;
  for (std::size_t k = 0; k < stretches.size(); ++k) {
    const OffsetScan scan = ScanAt(query, day, stretches[k].Offset, series ? &series->Sun : nullptr);
    engine::CrossingsWithin(scan.Events.Scan, HoursOf(scan, stretches[k].Start),
                            HoursOf(scan, stretches[k].End), up, found);
    if (k == 0) {
      // The side at the day's start, as the first stretch's search took it.
      const bool firstUp =
          found.Crossings.empty() ? found.UpAtEnd : found.Crossings.front().Kind == engine::CrossingKind::Set;
      result.UpAtStart = up.value_or(firstUp);
    }
    // The sun's time up within the stretch, from the crossings' own times.
    const double from = HoursOf(scan, stretches[k].Start);
    std::optional<double> upSince;
    if (k == 0 ? result.UpAtStart : *up) upSince = from;
    for (const engine::TimedCrossing& crossing : found.Crossings) {
      if (crossing.Kind == engine::CrossingKind::Rise) {
        upSince = crossing.Hours;
      } else if (upSince) {
        upHours += crossing.Hours - *upSince;
        upSince.reset();
      }
    }
    if (upSince) upHours += HoursOf(scan, stretches[k].End) - *upSince;
    up = found.UpAtEnd;
    result.Events.reserve(result.Events.size() + found.Crossings.size());
    for (const engine::TimedCrossing& crossing : found.Crossings) {
      PlaceEvent event = EventOf(scan, crossing);
      // An instant of the last half minute before a change of the clocks
      // prints as the change's minute, which the clock after the change reads.
      const date::sys_seconds printed = PrintedInstant(event.At);
      if (printed >= stretches[k].End) {
        event.At.Offset = query.Clock.OffsetAt(printed);
        const auto clock = std::chrono::floor<std::chrono::minutes>(printed + event.At.Offset -
                                                                    date::sys_seconds{date::sys_days{day}});
        event.Crossing.Hour = static_cast<std::int32_t>(clock.count() / 60);
        event.Crossing.Minute = static_cast<std::int32_t>(clock.count() % 60);
      }
      result.Events.push_back(event);
    }
    const date::sys_seconds transit = TransitOf(scan);
    if (!result.Noon && transit >= stretches[k].Start && transit < stretches[k].End)
      result.Noon = ClockInstant{transit, scan.Offset};
  }
  if (series) {
    series->NextDayStart = {local + date::days(1), dayEnd};
    series->UpAtNextDayStart = up.value_or(false);
  }
  if (stretches.empty()) {
    // A date the zone skipped whole (Pacific/Apia's 30 December 2011): its header alone.
    ScanAt(query, day, query.Clock.OffsetAt(dayStart), nullptr);
  } else {
    result.Summary = SummaryOf(result.Events, up.value_or(false));
  }
  if (result.Lines.empty()) result.Lines.emplace_back();
  HeaderOf(query, day, series, result.Lines.front());
  FillLines(result);
  result.DayLengthMinutes = PrintedDayLength(result, dayStart, dayEnd);
  result.DayLengthSeconds = upHours * 3600;
}

}  // namespace tavrel

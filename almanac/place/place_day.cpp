#include "almanac/place/place_day.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numbers>
#include <string_view>
#include <utility>

#include "almanac/place/search_seconds.h"
#include "engine/almanac_run.h"
#include "engine/event_text.h"

namespace tavrel {
namespace {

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

// The offset of the stretch that holds an instant of the day.
std::chrono::seconds OffsetWithin(const std::vector<ClockStretch>& stretches, date::sys_seconds instant) {
  for (const ClockStretch& stretch : stretches) {
    if (instant < stretch.End) return stretch.Offset;
  }
  return stretches.back().Offset;
}

// An instant of the last half minute before a change of the clocks prints as
// the change's minute, which the clock after the change reads.
ClockInstant ClockInstantOf(const PlaceQuery& query, const std::vector<ClockStretch>& stretches,
                            date::sys_seconds instant) {
  ClockInstant at{instant, OffsetWithin(stretches, instant)};
  const date::sys_seconds printed = PrintedInstant(at);
  if (printed >= stretches.back().End || OffsetWithin(stretches, printed) != at.Offset)
    at.Offset = query.Clock.OffsetAt(printed);
  return at;
}

PlaceEvent EventOf(const PlaceQuery& query, const std::vector<ClockStretch>& stretches,
                   date::year_month_day day, const sky::SkyCrossing& crossing) {
  PlaceEvent event;
  event.At = ClockInstantOf(query, stretches, InstantOf(crossing.At));
  const auto clock = std::chrono::floor<std::chrono::minutes>(PrintedInstant(event.At) + event.At.Offset -
                                                              date::sys_seconds{date::sys_days{day}});
  event.Crossing.Kind = crossing.Rise ? engine::CrossingKind::Rise : engine::CrossingKind::Set;
  event.Crossing.Hour = static_cast<std::int32_t>(clock.count() / 60);
  event.Crossing.Minute = static_cast<std::int32_t>(clock.count() % 60);
  event.Crossing.Azimuth = crossing.AzimuthDeg;
  return event;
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

// The same in seconds between the crossings as found.
double FoundDayLength(const sky::SkyCourse& course, double from, double to) {
  double seconds = 0;
  std::optional<double> upSince;
  if (course.UpAtStart) upSince = from;
  for (const sky::SkyCrossing& crossing : course.Crossings) {
    if (crossing.Rise) {
      upSince = crossing.At;
    } else if (upSince) {
      seconds += crossing.At - *upSince;
      upSince.reset();
    }
  }
  if (upSince) seconds += to - *upSince;
  return seconds;
}

}  // namespace

date::sys_seconds PrintedInstant(const ClockInstant& at) {
  const auto local = at.Instant + at.Offset;
  return std::chrono::floor<std::chrono::minutes>(local + std::chrono::seconds(30)) - at.Offset;
}

sky::SunSky SkyOf(const PlaceQuery& query) {
  return sky::SunSky(query.LatitudeDeg, query.LongitudeDeg, query.Ephemeris);
}

double HorizonAltitudeDeg(const PlaceQuery& query) {
  return 90 - (query.HorizonZenith + query.HorizonDip) * 180 / std::numbers::pi;
}

PlaceDay AlmanacOfPlaceDay(const PlaceQuery& query, date::year_month_day day, PlaceSeries* series) {
  PlaceDay result;
  AlmanacOfPlaceDay(query, day, series, result);
  return result;
}

void AlmanacOfPlaceDay(const PlaceQuery& query, date::year_month_day day, PlaceSeries* series,
                       PlaceDay& result) {
  // Every field anew, but the vectors' room, which the day's lines, events and noons reuse.
  std::vector<std::string> roomOfLines = std::move(result.Lines);
  std::vector<PlaceEvent> roomOfEvents = std::move(result.Events);
  std::vector<ClockInstant> roomOfNoons = std::move(result.Noons);
  result = PlaceDay{};
  result.Lines = std::move(roomOfLines);
  result.Events = std::move(roomOfEvents);
  result.Events.clear();
  result.Noons = std::move(roomOfNoons);
  result.Noons.clear();
  const date::local_days local{date::sys_days{day}.time_since_epoch()};
  const bool startKnown = series && series->NextDayStart && series->NextDayStart->first == local;
  const date::sys_seconds dayStart = startKnown ? series->NextDayStart->second : query.Clock.DayStart(local);
  const date::sys_seconds dayEnd = query.Clock.DayStart(local + date::days(1));
  std::vector<ClockStretch> ownStretches;
  std::vector<ClockStretch>& stretches = series ? series->Stretches : ownStretches;
  query.Clock.Stretches(dayStart, dayEnd, stretches);
  result.Date = day;

  bool upAtEnd = startKnown && series->UpAtNextDayStart;
  if (!stretches.empty()) {
    std::optional<sky::SunSky> ownSky;
    std::optional<sky::SunSky>& kept = series ? series->Sky : ownSky;
    if (!kept || kept->LatitudeDeg() != query.LatitudeDeg || kept->LongitudeDeg() != query.LongitudeDeg)
      kept = SkyOf(query);
    sky::SkyCourse ownCourse;
    sky::SkyCourse& course = series ? series->Course : ownCourse;
    const double from = SecondsOf(dayStart);
    const double to = SecondsOf(dayEnd);
    sky::CourseWithin(*kept, HorizonAltitudeDeg(query), from, to, course);
    // The side at the day's start is the one the day before ended on: the same function at the same instant.
    result.UpAtStart = course.UpAtStart;
    result.Events.reserve(course.Crossings.size());
    for (const sky::SkyCrossing& crossing : course.Crossings)
      result.Events.push_back(EventOf(query, stretches, day, crossing));
    for (const double transit : course.UpperTransits) {
      result.Noons.push_back(ClockInstantOf(query, stretches, InstantOf(transit)));
    }
    if (!result.Noons.empty()) result.Noon = result.Noons.front();
    upAtEnd = course.UpAtEnd;
    result.Summary = SummaryOf(result.Events, upAtEnd);
    result.DayLengthSeconds = FoundDayLength(course, from, to);
  }
  if (series) {
    series->NextDayStart = {local + date::days(1), dayEnd};
    series->UpAtNextDayStart = upAtEnd;
  }
  if (result.Lines.empty()) result.Lines.emplace_back();
  HeaderOf(query, day, series, result.Lines.front());
  FillLines(result);
  result.DayLengthMinutes = PrintedDayLength(result, dayStart, dayEnd);
}

}  // namespace tavrel

#include "almanac/chart/place_chart.h"

#include <algorithm>
#include <array>
#include <functional>
#include <future>

#include "almanac/place/zeniths.h"
#include "engine/constants.h"

namespace tavrel {
namespace {

// The zenith distances of the bands' edges, radians: the almanac's horizon,
// and the ends of twilight as --twilight gives them.
std::array<double, kChartBandCount> BandZeniths() {
  static_assert(kTwilightBands + 1 == kChartBandCount);
  std::array<double, kChartBandCount> zeniths{engine::kHorizonZenith};
  for (std::size_t k = 0; k < kTwilightBands; ++k)
    zeniths[k + 1] = ZenithRadians(kTwilights[k].ZenithDegrees);
  return zeniths;
}

// The local clock's minutes since the date's midnight at the instant.
double ClockMinutesOf(const ClockInstant& at, date::year_month_day date) {
  const auto clock = at.Instant + at.Offset - date::sys_seconds{date::sys_days{date}};
  return std::chrono::duration<double, std::ratio<60>>(clock).count();
}

// The clock times of a local date that it did not have, in order: before its
// first instant or after its last, where its clocks move on at midnight or an
// hour from it, and between two of its stretches, where they skip an hour
// within the day. No instant reads as one of those times.
std::vector<ClockSpan> MissingClockOf(const ZoneClock& clock, date::year_month_day date) {
  const date::local_days local{date::sys_days{date}.time_since_epoch()};
  const date::sys_seconds midnight{date::sys_days{date}};
  std::vector<ClockSpan> had;
  for (const ClockStretch& stretch :
       clock.Stretches(clock.DayStart(local), clock.DayStart(local + date::days(1)))) {
    const auto from = std::chrono::floor<std::chrono::minutes>(stretch.Start + stretch.Offset - midnight);
    const auto to = std::chrono::floor<std::chrono::minutes>(stretch.End + stretch.Offset - midnight);
    had.push_back({static_cast<int>(from.count()), static_cast<int>(to.count())});
  }
  std::sort(had.begin(), had.end(), [](const ClockSpan& a, const ClockSpan& b) { return a.From < b.From; });
  std::vector<ClockSpan> missing;
  int reached = 0;
  for (const ClockSpan& span : had) {
    if (span.From > reached) missing.push_back({reached, std::min(span.From, kMinutesPerDay)});
    reached = std::max(reached, span.To);
  }
  if (reached < kMinutesPerDay) missing.push_back({reached, kMinutesPerDay});
  return missing;
}

BandDay BandDayOf(const PlaceDay& day) {
  BandDay band;
  for (const PlaceEvent& event : day.Events) {
    // An event that starts or ends exactly on the edge has no direction: it adds no edge to the band.
    if (event.Crossing.Kind == engine::CrossingKind::Level) continue;
    band.Crossings.push_back({static_cast<int>(ClockMinutesOf(event.At, day.Date)),
                              event.Crossing.Kind == engine::CrossingKind::Rise});
  }
  band.AboveAllDay = day.Summary == engine::DaySummary::AlwaysUp;
  return band;
}

GregorianDate GregorianOf(date::year_month_day date) {
  return {static_cast<std::int32_t>(static_cast<unsigned>(date.day())),
          static_cast<std::int32_t>(static_cast<unsigned>(date.month())),
          static_cast<std::int32_t>(date.year())};
}

// One band of each day into the columns, for its edge's zenith distance.
void AddBandOfDays(ChartColumns& columns, ChartBand band, PlaceQuery query, double zenith,
                   date::sys_days first) {
  query.HorizonZenith = zenith;
  PlaceDay day;
  for (std::size_t k = 0; k < columns.Size(); ++k) {
    const date::year_month_day date{first + date::days(k)};
    AlmanacOfPlaceDay(query, date, nullptr, day);
    columns.AddBand(band, BandDayOf(day), MissingClockOf(query.Clock, date));
  }
}

// A day of the chart with its day band, noon and day length, from the horizon's almanac.
ChartDay ChartDayOf(const PlaceDay& day, const ZoneClock& clock) {
  ChartDay chartDay;
  chartDay.Date = GregorianOf(day.Date);
  chartDay.Bands[static_cast<std::size_t>(ChartBand::Day)] = BandDayOf(day);
  chartDay.MissingClock = MissingClockOf(clock, day.Date);
  chartDay.DayLengthMinutes = day.DayLengthMinutes;
  chartDay.DayLengthSeconds = day.DayLengthSeconds;
  if (day.Summary == engine::DaySummary::AlwaysUp || day.Summary == engine::DaySummary::AlwaysDown)
    chartDay.StaysUp = day.Summary == engine::DaySummary::AlwaysUp;
  if (day.Noon) {
    chartDay.NoonMinutes = ClockMinutesOf(*day.Noon, day.Date);
    chartDay.UtcOffsetMinutes =
        static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(day.Noon->Offset).count());
  } else {
    const auto midday = clock.DayStart(date::local_days{day.Date}) + std::chrono::hours(12);
    chartDay.UtcOffsetMinutes =
        static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(clock.OffsetAt(midday)).count());
  }
  return chartDay;
}

}  // namespace

ChartDrawing DaylightChartOfPlace(const PlaceQuery& place, date::year_month_day first, int days,
                                  std::optional<date::local_days> today) {
  const auto zeniths = BandZeniths();
  const date::sys_days start{first};
  ChartDrawing chart{{}, ChartColumns(GregorianOf(first), static_cast<std::size_t>(days)), {}};
  // The four searches do not depend on each other: the twilights' run beside
  // the horizon's, each writing its own band's spans, which pays on two cores.
  std::array<std::future<void>, kChartBandCount> twilights;
  for (std::size_t band = 1; band < kChartBandCount; ++band)
    twilights[band] = std::async(std::launch::async, AddBandOfDays, std::ref(chart.Columns),
                                 static_cast<ChartBand>(band), place, zeniths[band], start);

  chart.Latitude = place.LatitudeDeg;
  chart.Longitude = place.LongitudeDeg;
  chart.Zone = place.Clock.Name();
  // A fixed offset reads as one: "UTC-03:30", not a bare "-03:30".
  if (chart.Zone.front() == '+' || chart.Zone.front() == '-') chart.Zone.insert(0, "UTC");
  PlaceQuery horizon = place;
  horizon.HorizonZenith = zeniths[0];
  ChartMarkerDays markers;
  PlaceDay placeDay;
  for (std::size_t k = 0; k < chart.Columns.Size(); ++k) {
    AlmanacOfPlaceDay(horizon, date::year_month_day{start + date::days(k)}, nullptr, placeDay);
    const ChartDay day = ChartDayOf(placeDay, place.Clock);
    chart.Columns.SetDay(k, day);
    chart.Columns.AddBand(ChartBand::Day, day.Bands[static_cast<std::size_t>(ChartBand::Day)],
                          day.MissingClock);
    markers.Add(day);
  }
  for (std::size_t band = 1; band < kChartBandCount; ++band) twilights[band].get();
  if (today) {
    const auto index = (*today - date::local_days{first}).count();
    if (index >= 0 && index < days) chart.Today = static_cast<std::size_t>(index);
  }
  chart.Markers = markers.Markers(GregorianOf(first), chart.Today);
  return chart;
}

}  // namespace tavrel

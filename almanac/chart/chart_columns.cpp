/*
 * Packs the chart's days into compact columns and reads them back by day index. Each band's spans
 * lie end to end in one vector, with a count kept per day, so a day's spans are found by summing
 * the counts before it. Days must be added in order, since AddBand takes the next unfilled day by
 * itself and MissingClock searches a list that SetDay only appends to.
 */
#include "almanac/chart/chart_columns.h"

#include <algorithm>

#include <date/date.h>

namespace tavrel {

GregorianDate DaysAfter(const GregorianDate& date, std::size_t days) {
  // Going through a serial day count carries over month ends and leap days: 28 February 2024 plus
  // 2 gives 1 March.
  const date::year_month_day from{date::year{date.Year}, date::month{static_cast<unsigned>(date.Month)},
                                  date::day{static_cast<unsigned>(date.Day)}};
  const date::year_month_day to{date::sys_days{from} + date::days{static_cast<long>(days)}};
  return {static_cast<std::int32_t>(static_cast<unsigned>(to.day())),
          static_cast<std::int32_t>(static_cast<unsigned>(to.month())), static_cast<std::int32_t>(to.year())};
}

ChartColumns::ChartColumns(GregorianDate first, std::size_t days) : first_(first), days_(days) {
  // A band has one span on most days: room for that at once, not twice that after a reallocation.
  for (auto& spans : spans_) spans.reserve(days + days / 16);
}

void ChartColumns::AddBand(ChartBand band, const BandDay& day, const std::vector<ClockSpan>& missing) {
  const auto index = static_cast<std::size_t>(band);
  const std::vector<ClockSpan> spans = WithoutMissing(SpansAbove(day), missing);
  // A day without spans must be added too: its zero count moves filled_ on, or the next day's
  // spans would be booked to it.
  days_[filled_[index]++].SpanCounts[index] = static_cast<std::uint8_t>(spans.size());
  for (const ClockSpan& span : spans)
    spans_[index].push_back({static_cast<std::int16_t>(span.From), static_cast<std::int16_t>(span.To)});
}

void ChartColumns::SetDay(std::size_t index, const ChartDay& day) {
  Column& column = days_[index];
  column.HasNoon = day.NoonMinutes.has_value();
  column.NoonMinutes = day.NoonMinutes.value_or(0);
  column.UtcOffsetMinutes = static_cast<std::int16_t>(day.UtcOffsetMinutes);
  for (const ClockSpan& span : day.MissingClock) missing_.push_back({index, span});
}

std::size_t ChartColumns::MostSpans(ChartBand band) const {
  std::size_t most = 0;
  for (const Column& column : days_)
    most = std::max<std::size_t>(most, column.SpanCounts[static_cast<std::size_t>(band)]);
  return most;
}

std::optional<double> ChartColumns::NoonMinutes(std::size_t day) const {
  if (!days_[day].HasNoon) return std::nullopt;
  return days_[day].NoonMinutes;
}

std::vector<ClockSpan> ChartColumns::MissingClock(std::size_t day) const {
  // Finds the day's first entry, if it has one; its others follow directly.
  auto at = std::lower_bound(missing_.begin(), missing_.end(), day,
                             [](const auto& entry, std::size_t wanted) { return entry.first < wanted; });
  std::vector<ClockSpan> missing;
  for (; at != missing_.end() && at->first == day; ++at) missing.push_back(at->second);
  return missing;
}

}  // namespace tavrel

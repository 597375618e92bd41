#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "almanac/chart/band_spans.h"
#include "almanac/chart/chart_model.h"
#include "almanac/text/gregorian_date.h"

namespace tavrel {

// The date `days` days after a real Gregorian date.
GregorianDate DaysAfter(const GregorianDate& date, std::size_t days);

// Each day's column as the chart draws it, and nothing more: the spans of
// each band (already without the clock times the day did not have), solar
// noon and the clock's offset, in some 30 bytes a day, so that a range of
// 100,000 days takes a few megabytes. The days are consecutive from the first.
// Each band's spans are added day after day by one writer, the rest of each
// day by another, so that the bands can be found side by side.
class ChartColumns {
 public:
  ChartColumns(GregorianDate first, std::size_t days);

  std::size_t Size() const { return days_.size(); }
  GregorianDate DateOf(std::size_t day) const { return DaysAfter(first_, day); }

  // The band's spans of the next day it has none of yet, from its crossings,
  // less the clock times the day did not have: at most 255, as a day's
  // crossings come from its 24 hours.
  void AddBand(ChartBand band, const BandDay& day, const std::vector<ClockSpan>& missing);
  // The rest of a day's column: its noon, the clock's offset and the clock
  // times it did not have, for days in their order.
  void SetDay(std::size_t index, const ChartDay& day);

  std::size_t SpanCount(ChartBand band, std::size_t day) const {
    return days_[day].SpanCounts[static_cast<std::size_t>(band)];
  }
  // The band's spans of all days one after another: a day's first span follows the day before's last.
  ClockSpan Span(ChartBand band, std::size_t position) const {
    const PackedSpan& span = spans_[static_cast<std::size_t>(band)][position];
    return {span.From, span.To};
  }
  // The most spans a day of the band has; 0 when the band has none at all.
  std::size_t MostSpans(ChartBand band) const;
  std::optional<double> NoonMinutes(std::size_t day) const;
  int UtcOffsetMinutes(std::size_t day) const { return days_[day].UtcOffsetMinutes; }
  std::vector<ClockSpan> MissingClock(std::size_t day) const;

 private:
  struct Column {
    double NoonMinutes = 0;
    std::int16_t UtcOffsetMinutes = 0;
    bool HasNoon = false;
    std::array<std::uint8_t, kChartBandCount> SpanCounts{};
  };
  struct PackedSpan {
    std::int16_t From;  // minutes, 0 to 1440
    std::int16_t To;
  };

  GregorianDate first_;
  std::vector<Column> days_;
  std::array<std::vector<PackedSpan>, kChartBandCount> spans_;
  std::array<std::size_t, kChartBandCount> filled_{};       // days with the band's spans in
  std::vector<std::pair<std::size_t, ClockSpan>> missing_;  // by day, in order
};

}  // namespace tavrel

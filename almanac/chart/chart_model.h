#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "almanac/chart/band_spans.h"
#include "almanac/text/gregorian_date.h"

namespace tavrel {

// The bands of the chart, each bounded by the sun's centre at one zenith
// distance: the horizon of rising and setting, and the ends of civil, nautical
// and astronomical twilight.
enum class ChartBand { Day, Civil, Nautical, Astronomical };
inline constexpr std::size_t kChartBandCount = 4;

struct ChartDay {
  GregorianDate Date{};
  std::array<BandDay, kChartBandCount> Bands;  // in the order of ChartBand
  // The sun's transit, local clock minutes since midnight; empty when the day has none.
  std::optional<double> NoonMinutes;
  // The time the sun is up within the day, in minutes between the printed
  // times; 0 on a day the sun stays down, 1440 on one it stays up.
  std::optional<int> DayLengthMinutes;
  // The same to a fraction of a second where the day's almanac gives it; the
  // longest and shortest day are picked by it, else by the minutes.
  std::optional<double> DayLengthSeconds;
  // Whether the sun stays up or stays down all day, where the almanac says so;
  // else a length of 1440 or 0 minutes says it.
  std::optional<bool> StaysUp;
  int UtcOffsetMinutes = 0;  // how far the zone's clock is ahead of UTC at the day's noon
  // The clock times the day did not have, in order: at its ends (before its
  // first instant, after its last) and an hour its clocks skipped within it;
  // no band is drawn there.
  std::vector<ClockSpan> MissingClock;
};

inline constexpr int kDefaultChartWidth = 900;  // px
inline constexpr int kDefaultChartHeight = 450;
// Below these the labels no longer fit beside each other.
inline constexpr int kMinChartWidth = 720;
inline constexpr int kMinChartHeight = 320;
inline constexpr int kMaxChartSize = 10000;

// What a chart shows beside its days.
struct ChartFrame {
  double Latitude = 0;               // decimal degrees, north positive
  double Longitude = 0;              // decimal degrees, east positive
  std::string Zone;                  // the zone's name, or its fixed offset, as the user gave it
  std::optional<std::size_t> Today;  // index into the days
  int Width = kDefaultChartWidth;    // px, kMinChartWidth to kMaxChartSize
  int Height = kDefaultChartHeight;  // px, kMinChartHeight to kMaxChartSize
};

// A chart with every day held whole, as a few days are written by hand.
struct DaylightChart : ChartFrame {
  std::vector<ChartDay> Days;  // consecutive local days, at least one
};

}  // namespace tavrel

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
  // From rising to setting; 0 on a day the sun stays down, 1440 on one it stays up; empty otherwise.
  std::optional<int> DayLengthMinutes;
  int UtcOffsetMinutes = 0;  // how far the zone's clock is ahead of UTC at the day's noon
};

inline constexpr int kDefaultChartWidth = 900;  // px
inline constexpr int kDefaultChartHeight = 450;
// Below these the labels no longer fit beside each other.
inline constexpr int kMinChartWidth = 720;
inline constexpr int kMinChartHeight = 320;
inline constexpr int kMaxChartSize = 10000;

struct DaylightChart {
  double Latitude = 0;               // decimal degrees, north positive
  double Longitude = 0;              // decimal degrees, east positive
  std::string Zone;                  // the zone's name, or its fixed offset, as the user gave it
  std::vector<ChartDay> Days;        // consecutive local days, at least one
  std::optional<std::size_t> Today;  // index into Days
  int Width = kDefaultChartWidth;    // px, kMinChartWidth to kMaxChartSize
  int Height = kDefaultChartHeight;  // px, kMinChartHeight to kMaxChartSize
};

}  // namespace tavrel

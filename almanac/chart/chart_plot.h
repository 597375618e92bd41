#pragma once

#include <cstddef>

#include "almanac/chart/band_spans.h"

namespace tavrel {

inline constexpr double kChartLabelSize = 11;  // px, of the labels and the axes

// Where a chart draws its days: one column a day from the left, the local
// clock from midnight at the bottom to the next at the top.
struct ChartPlot {
  double Left = 0;  // px
  double Top = 0;
  double Width = 0;
  double Height = 0;
  std::size_t Days = 1;

  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
  // The left edge of a day's column; of the one after the last for Days.
  double X(std::size_t day) const {
    return Left + Width * static_cast<double>(day) / static_cast<double>(Days);
  }
  double Centre(std::size_t day) const { return (X(day) + X(day + 1)) / 2; }
  double Y(double minutes) const { return Top + Height * (1 - minutes / kMinutesPerDay); }
};

}  // namespace tavrel

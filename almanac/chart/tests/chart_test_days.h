#pragma once

#include <string>
#include <vector>

#include "almanac/chart/daylight_chart.h"
#include "almanac/chart/tests/svg_document.h"

namespace tavrel::testing {

inline constexpr int kTwilightStep = 30;  // minutes between the bands' edges of a regular day

BandDay RiseAndSet(int rise, int set);

// A day from `rise` to `set`, each twilight half an hour wider than the band
// inside it, noon halfway, the clock `offset` minutes ahead of UTC.
ChartDay RegularDay(GregorianDate date, int rise, int set, int offset = 60);

// The days at 69.65 N, 18.96 E in Europe/Oslo.
DaylightChart ChartOf(std::vector<ChartDay> days);

// Where a chart draws: its plot rectangle, read from the document.
struct PlotBox {
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
  std::size_t Days = 1;

  double Centre(std::size_t day) const {
    return X + Width * (static_cast<double>(day) + 0.5) / static_cast<double>(Days);
  }
  double Edge(std::size_t day) const {
    return X + Width * static_cast<double>(day) / static_cast<double>(Days);
  }
  double Level(double minutes) const { return Y + Height * (1 - minutes / 1440); }
};

PlotBox PlotOf(const XmlElement& svg, std::size_t days);

// The path data of the element with that id, empty when there is none.
std::string PathOf(const XmlElement& svg, const std::string& id);

}  // namespace tavrel::testing

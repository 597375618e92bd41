#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "almanac/chart/chart_model.h"

namespace tavrel {

// A labelled mark of the chart: one day, shown by a line through its column,
// or a run of days, shown by a bracket across them.
struct ChartMarker {
  std::size_t First = 0;  // index into the chart's days
  std::size_t Last = 0;   // the same for one day
  std::string Text;
  bool Dashed = false;  // the day lengths' lines are dashed, today's is solid
  bool Bracket() const { return Last > First; }
};

// The longest and the shortest day with their lengths, then today when it
// lies in the range. A polar day or night is marked as its whole run of days
// (the longest run, the first of equal ones) and needs no length: its name
// says it. Any other extreme length, which the rounding to minutes gives to
// several days around the solstice, is marked at the day of the biggest
// group of such days lying within a week of each other that lies nearest the
// group's middle. Where every day has
// the same length only the longest is marked. A date carries its year where
// the range also holds that day of another year.
std::vector<ChartMarker> ChartMarkersOf(const DaylightChart& chart);

}  // namespace tavrel

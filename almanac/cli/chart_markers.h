#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "almanac/cli/daylight_chart.h"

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
// lies in the range. A polar day or night needs no length: its name says it.
// Of several days of the same extreme length the longest
// run counts (the first of equal runs); a polar day or night is marked as that
// whole run, any other length at the run's middle day, where the solstice is.
// Where every day has the same length only the longest is marked. Dates carry
// their year when the range spans more than one.
std::vector<ChartMarker> ChartMarkersOf(const DaylightChart& chart);

}  // namespace tavrel

#pragma once

#include <vector>

#include "almanac/chart/chart_columns.h"
#include "almanac/chart/chart_markers.h"
#include "almanac/chart/chart_model.h"

namespace tavrel {

// A chart as its drawing needs it: the frame, each day's column and the marks.
struct ChartDrawing : ChartFrame {
  ChartColumns Columns;
  std::vector<ChartMarker> Markers;
};

// The drawing of a chart whose days are held whole.
ChartDrawing DrawingOf(const DaylightChart& chart);

}  // namespace tavrel

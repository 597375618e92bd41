/*
 * Turns a chart held whole into its drawing, filling the columns in one pass over the days; there
 * must be at least one, as the first date anchors them.
 */
#include "almanac/chart/chart_drawing.h"

namespace tavrel {

ChartDrawing DrawingOf(const DaylightChart& chart) {
  ChartDrawing drawing{chart, ChartColumns(chart.Days.front().Date, chart.Days.size()),
                       ChartMarkersOf(chart)};
  for (std::size_t k = 0; k < chart.Days.size(); ++k) {
    const ChartDay& day = chart.Days[k];
    drawing.Columns.SetDay(k, day);
    for (std::size_t band = 0; band < kChartBandCount; ++band)
      drawing.Columns.AddBand(static_cast<ChartBand>(band), day.Bands[band], day.MissingClock);
  }
  return drawing;
}

}  // namespace tavrel

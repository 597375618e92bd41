/*
 * Computes a place's days into a drawing, sets its size and streams it as SVG, so a fault while
 * the drawing is computed comes before the first byte is written.
 */
#include "almanac/cli/chart_cli.h"

#include <ostream>

#include "almanac/chart/daylight_chart.h"
#include "almanac/chart/place_chart.h"

namespace tavrel {

int PrintPlaceChart(const PlaceQuery& place, date::year_month_day first, const DaysCommand& days,
                    std::chrono::system_clock::time_point now, std::ostream& out) {
  ChartDrawing chart = DaylightChartOfPlace(place, first, days.Days, place.Clock.Today(now));
  chart.Width = days.ChartWidth.value_or(kDefaultChartWidth);
  chart.Height = days.ChartHeight.value_or(kDefaultChartHeight);
  WriteDaylightChartSvg(chart, out);
  out.flush();
  return 0;
}

}  // namespace tavrel

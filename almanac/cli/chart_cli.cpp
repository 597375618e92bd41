/*
 * Draws a place's days as one SVG text: the chart is built from the query, sized by the options or
 * the defaults, and written in one go.
 */
#include "almanac/cli/chart_cli.h"

#include <ostream>

#include "almanac/chart/daylight_chart.h"
#include "almanac/chart/place_chart.h"
#include "platform/arithmetic/float_fault.h"

namespace tavrel {

int PrintPlaceChart(const PlaceQuery& place, date::year_month_day first, const CliOptions& options,
                    std::chrono::system_clock::time_point now, std::ostream& out, std::ostream& err) {
  try {
    DaylightChart chart = DaylightChartOfPlace(place, first, options.Days, place.Clock.Today(now));
    chart.Width = options.ChartWidth.value_or(kDefaultChartWidth);
    chart.Height = options.ChartHeight.value_or(kDefaultChartHeight);
    // DaylightChartSvg has returned before the stream is touched, so a fault in it leaves `out` as
    // it was.
    out << DaylightChartSvg(chart);
  } catch (const platform::FloatFault& fault) {
    err << fault.what() << '\n';
    return 1;
  }
  out.flush();
  return 0;
}

}  // namespace tavrel

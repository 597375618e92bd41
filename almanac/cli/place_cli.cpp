/*
 * Prints a run of days for one place. The place options are resolved once into a request and a
 * query; the query then feeds either the chart, which returns early, or a loop that computes one
 * day at a time and hands it to the output before the next is begun.
 */
#include "almanac/cli/place_cli.h"

#include <ostream>

#include "almanac/cli/chart_cli.h"
#include "almanac/output/day_output.h"
#include "almanac/place/horizon_days.h"
#include "almanac/place/place_options.h"
#include "almanac/text/number_text.h"
#include "engine/constants.h"
#include "platform/arithmetic/float_fault.h"

namespace tavrel {

int RunPlaceAlmanac(const CliOptions& options, const DaysCommand& days,
                    std::chrono::system_clock::time_point now, std::ostream& out, std::ostream& err) {
  const PlaceRequest request = ResolvePlace(options.Place, now, NotesOn(err));
  err << OtherPlacesNote(request);
  const PlaceQuery query = PlaceQueryOf(request, engine::kHorizonZenith);
  if (options.Format == OutputFormat::Svg) return PrintPlaceChart(query, request.First, days, now, out);
  DayOutput output(options.Format, days.Encoding,
                   PlaceColumns{query.LatitudeText, query.LongitudeText, query.ZoneText, request.PlaceSource,
                                ShortestText(request.ElevationMetres)},
                   SunCalendar{request.LatitudeDeg, request.LongitudeDeg, request.ElevationMetres,
                               std::chrono::floor<std::chrono::seconds>(now)},
                   out);
  // Only the json names the stretches' ends; their search costs days of their own.
  PlaceHorizonsSeries series(query, options.Horizons, options.Format == OutputFormat::Json);
  PlaceHorizonsDay day;  // its room reused from day to day
  try {
    for (int k = 0; k < days.Days; ++k) {
      // Counting in sys_days carries over month and year ends: from 30 March, k = 2 gives 1 April.
      series.DayOf(date::sys_days{request.First} + date::days(k), day);
      output.Add(day);
    }
  } catch (const platform::FloatFault&) {
    // The output is finished for the days already added, then the same fault goes on to the
    // caller.
    output.Finish();
    throw;
  }
  output.Finish();
  return 0;
}

}  // namespace tavrel

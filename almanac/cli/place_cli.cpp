#include "almanac/cli/place_cli.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "almanac/cli/chart_cli.h"
#include "almanac/output/day_output.h"
#include "almanac/place/place_options.h"
#include "almanac/place/stretch_bounds.h"
#include "platform/arithmetic/float_fault.h"

namespace tavrel {

int RunPlaceAlmanac(const CliOptions& options, const DaysCommand& days, double horizonZenith,
                    std::chrono::system_clock::time_point now, std::ostream& out, std::ostream& err) {
  const PlaceRequest request = ResolvePlace(options.Place, now);
  err << OtherPlacesNote(request);
  const PlaceQuery query = PlaceQueryOf(request, horizonZenith);
  if (options.Format == OutputFormat::Svg) return PrintPlaceChart(query, request.First, days, now, out);
  DayOutput output(options.Format, days.Encoding,
                   PlaceColumns{query.LatitudeText, query.LongitudeText, query.ZoneText,
                                nlohmann::json(options.ZenithDegrees.value_or(kHorizonZenithDegrees)).dump(),
                                options.ZenithDegrees.has_value(), request.PlaceSource},
                   SunCalendar{request.LatitudeDeg, request.LongitudeDeg, options.ZenithDegrees,
                               std::chrono::floor<std::chrono::seconds>(now)},
                   out);
  PlaceSeries series;
  StretchBounds bounds(query);
  PlaceDay day;  // its room reused from day to day
  try {
    for (int k = 0; k < days.Days; ++k) {
      AlmanacOfPlaceDay(query, date::sys_days{request.First} + date::days(k), &series, day);
      // Only the json names the stretch's ends; the search costs days of their own.
      if (options.Format == OutputFormat::Json) bounds.Fill(day);
      output.Add(day);
    }
  } catch (const platform::FloatFault&) {
    output.Finish();
    throw;
  }
  output.Finish();
  return 0;
}

}  // namespace tavrel

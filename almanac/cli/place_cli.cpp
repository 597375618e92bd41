/*
 * Prints the days of a place, one after another, from the first date of the request. The place
 * options are resolved into a query, an svg chart is passed on whole, and for the other formats
 * each day is computed and then handed to a DayOutput that writes to out.
 */
#include "almanac/cli/place_cli.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "almanac/cli/chart_cli.h"
#include "almanac/output/day_output.h"
#include "almanac/place/place_options.h"
#include "almanac/place/stretch_bounds.h"
#include "almanac/text/angle_text.h"
#include "engine/constants.h"
#include "platform/arithmetic/float_fault.h"

namespace tavrel {
int RunPlaceAlmanac(const CliOptions& options, double horizonZenith,
                    std::chrono::system_clock::time_point now, std::ostream& out, std::ostream& err) {
  const PlaceRequest request = ResolvePlace(options.Place, now);
  const PlaceQuery query = PlaceQueryOf(request, horizonZenith);
  if (options.Format == OutputFormat::Svg)
    return PrintPlaceChart(query, request.First, options, now, out, err);
  // The flag tells a zenith that was asked for from the horizon's default, which the text alone
  // can't show. The last value is a bare pointer, into request when PlaceSource is filled, so
  // request has to outlive its use.
  const PlaceColumns columns{query.LatitudeText,
                             query.LongitudeText,
                             query.ZoneText,
                             nlohmann::json(options.ZenithDegrees.value_or(kHorizonZenithDegrees)).dump(),
                             options.ZenithDegrees.has_value(),
                             request.PlaceSource.empty() ? request.PlaceTable : request.PlaceSource.c_str()};

  DayOutput output(options.Format, options.Encoding, columns,
                   SunCalendar{request.LatitudeDeg, request.LongitudeDeg, options.ZenithDegrees,
                               std::chrono::floor<std::chrono::seconds>(now)},
                   out);
  int status = 0;
  PlaceSeries series;
  StretchBounds bounds(query);
  PlaceDay day;  // its room reused from day to day
  // Adding to sys_days carries over month ends: three days from 30 April are 30 April, 1 May and 2
  // May.
  for (int k = 0; k < options.Days; ++k) {
    try {
      // The day is complete before Add sees it, so a fault in the computation leaves no half day
      // in the output.
      AlmanacOfPlaceDay(query, date::sys_days{request.First} + date::days(k), &series, day);
      // Only the json names the stretch's ends; the search costs days of their own.
      if (options.Format == OutputFormat::Json) bounds.Fill(day);
      output.Add(day);
    } catch (const platform::FloatFault& fault) {
      err << fault.what() << '\n';
      status = 1;
      break;
    }
  }
  // Reached after a fault too, so the days already added still get their ending.
  output.Finish();
  return status;
}

}  // namespace tavrel

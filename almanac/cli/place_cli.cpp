#include "almanac/cli/place_cli.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "almanac/cli/chart_cli.h"
#include "almanac/output/place_table.h"
#include "almanac/output/sun_calendar.h"
#include "almanac/output/text_output.h"
#include "almanac/place/place_options.h"
#include "almanac/text/angle_text.h"
#include "engine/constants.h"
#include "platform/arithmetic/float_fault.h"

namespace tavrel {
namespace {

void PrintDay(const PlaceDay& day, const PlaceColumns& columns, const CliOptions& options, std::ostream& out,
              bool first, SunCalendarWriter* calendar) {
  switch (options.Format) {
    case OutputFormat::Text:
      PrintTextLines(out, day.Lines, options.Encoding);
      break;
    case OutputFormat::Csv:
      out << PlaceCsvRows(day, columns);
      break;
    case OutputFormat::Json:
      out << (first ? "\n" : ",\n") << PlaceJsonDay(day, columns);
      break;
    case OutputFormat::Ics:
      calendar->AddDay(day);
      break;
    case OutputFormat::Svg:  // drawn whole, not a day at a time
      break;
  }
}

}  // namespace

int RunPlaceAlmanac(const CliOptions& options, double horizonZenith,
                    std::chrono::system_clock::time_point now, std::ostream& out, std::ostream& err) {
  const PlaceRequest request = ResolvePlace(options.Place, now);
  const PlaceQuery query = PlaceQueryOf(request, horizonZenith);
  if (options.Format == OutputFormat::Svg)
    return PrintPlaceChart(query, request.First, options, now, out, err);
  const PlaceColumns columns{query.LatitudeText,
                             query.LongitudeText,
                             query.ZoneText,
                             nlohmann::json(options.ZenithDegrees.value_or(kHorizonZenithDegrees)).dump(),
                             options.ZenithDegrees.has_value(),
                             request.PlaceTable};

  if (options.Format == OutputFormat::Csv) out << PlaceCsvHeaderRow();
  if (options.Format == OutputFormat::Json) out << '[';
  std::optional<SunCalendarWriter> calendar;
  if (options.Format == OutputFormat::Ics) {
    calendar.emplace(out, SunCalendar{request.LatitudeDeg, request.LongitudeDeg, options.ZenithDegrees,
                                      std::chrono::floor<std::chrono::seconds>(now)});
  }
  int status = 0;
  PlaceSeries series;
  for (int k = 0; k < options.Days; ++k) {
    try {
      PrintDay(AlmanacOfPlaceDay(query, date::sys_days{request.First} + date::days(k), &series), columns,
               options, out, k == 0, calendar ? &*calendar : nullptr);
    } catch (const platform::FloatFault& fault) {
      err << fault.what() << '\n';
      status = 1;
      break;
    }
  }
  if (options.Format == OutputFormat::Json) out << "\n]\n";
  if (calendar) calendar->Finish();
  out.flush();
  return status;
}

}  // namespace tavrel

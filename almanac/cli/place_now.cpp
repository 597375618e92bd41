/*
 * Prints the sun at one instant for the resolved place, as json or text.
 */
#include "almanac/cli/place_now.h"

#include <ostream>

#include "almanac/output/now_output.h"
#include "almanac/place/place_options.h"
#include "engine/constants.h"

namespace tavrel {

int RunPlaceNow(const CliOptions& options, const NowCommand& command, WallClock& clock, std::ostream& out,
                std::ostream& err) {
  // Read once, so that resolving the place and the default instant rest on the same moment.
  const auto clockNow = clock.Now();
  const PlaceRequest request = ResolvePlace(options.Place, clockNow, NotesOn(err));
  err << OtherPlacesNote(request);
  const PlaceQuery query = PlaceQueryOf(request, engine::kHorizonZenith);
  // An instant given by the command wins; otherwise the clock's is cut to the whole second,
  // 12:00:07.9 to 12:00:07.
  const date::sys_seconds at = command.At.value_or(std::chrono::floor<std::chrono::seconds>(clockNow));
  const NowPlace place{request.PlaceName,   request.PlaceSource, query.LatitudeText,
                       query.LongitudeText, query.ZoneText,      request.ElevationMetres};
  const SunNow now = SunNowAt(query, at);
  out << (options.Format == OutputFormat::Json ? SunNowJson(now, place) : SunNowText(now, place));
  out.flush();
  return 0;
}

}  // namespace tavrel

/*
 * Prints the sun of one place at one instant, as text or json. The place is resolved first, and a
 * floating-point fault becomes a message on err and status 1.
 */
#include "almanac/cli/place_now.h"

#include <ostream>

#include "almanac/output/now_output.h"
#include "almanac/place/place_options.h"
#include "engine/constants.h"
#include "platform/arithmetic/float_fault.h"

namespace tavrel {

int RunPlaceNow(const CliOptions& options, WallClock& clock, std::ostream& out, std::ostream& err) {
  // Read once, so the place's date and the default instant come from the same moment.
  const auto clockNow = clock.Now();
  const PlaceRequest request = ResolvePlace(options.Place, clockNow);
  const PlaceQuery query = PlaceQueryOf(request, engine::kHorizonZenith);
  // Without --at the clock's time is cut to the whole second, 12:00:00.9 to 12:00:00.
  const date::sys_seconds at = options.Now->At.value_or(std::chrono::floor<std::chrono::seconds>(clockNow));
  const NowPlace place{request.PlaceName,
                       !request.PlaceSource.empty() ? request.PlaceSource
                       : request.PlaceTable         ? request.PlaceTable
                                                    : "given",
                       query.LatitudeText,
                       query.LongitudeText,
                       query.ZoneText,
                       request.ElevationMetres};
  try {
    const SunNow now = SunNowAt(query, at);
    // The whole text is formed before it is written, so a fault while computing it leaves out
    // untouched.
    out << (options.Format == OutputFormat::Json ? SunNowJson(now, place) : SunNowText(now, place));
  } catch (const platform::FloatFault& fault) {
    err << fault.what() << '\n';
    return 1;
  }
  out.flush();
  return 0;
}

}  // namespace tavrel

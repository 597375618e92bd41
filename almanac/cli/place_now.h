#pragma once

#include <iosfwd>

#include "almanac/cli/cli_options.h"
#include "almanac/place/wall_clock.h"

namespace tavrel {

// `tavrel-cli now`: the sun of the place at --at or at the clock's now, in
// the text or the json. Throws PlaceError, before anything is printed, when a
// place option is wrong (a note on `err` when --place stood for several places), and platform::FloatFault as
// the computation does. Returns 0.
int RunPlaceNow(const CliOptions& options, const NowCommand& command, WallClock& clock, std::ostream& out,
                std::ostream& err);

}  // namespace tavrel

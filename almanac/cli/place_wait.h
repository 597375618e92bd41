#pragma once

#include <iosfwd>

#include "almanac/cli/cli_options.h"
#include "almanac/place/wall_clock.h"

namespace tavrel {

// `tavrel-cli wait EVENT`: the next such event of the place plus the offset,
// printed or slept toward on `clock`: the first at any horizon of
// options.Horizons (the sun's alone when none). Throws
// PlaceError, before anything is printed, when a place option is wrong;
// platform::FloatFault as the computation does, std::system_error when the
// system refuses a timer. Returns the exit status: 0 once there, 128 plus the
// signal's number after SIGINT or SIGTERM, 3 when no such event falls within 366 days.
int RunPlaceWait(const CliOptions& options, const WaitCommand& wait, WallClock& clock, std::ostream& out,
                 std::ostream& err);

}  // namespace tavrel

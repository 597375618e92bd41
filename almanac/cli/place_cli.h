#pragma once

#include <chrono>
#include <iosfwd>

#include "almanac/cli/cli_options.h"

namespace tavrel {

// The command line's place mode: the days of --lat and --lon, or of --tz's
// own place, on the clock of --tz, --utc-offset or the system's zone, from
// --date or today on the clock at `now`; an iCalendar file is stamped with
// `now`. horizonZenith: radians. Throws PlaceError, before printing
// anything, when an option is wrong. Returns the exit status: 0, or 1 after a
// floating-point fault (what was complete before it is printed).
int RunPlaceAlmanac(const CliOptions& options, double horizonZenith,
                    std::chrono::system_clock::time_point now, std::ostream& out, std::ostream& err);

}  // namespace tavrel

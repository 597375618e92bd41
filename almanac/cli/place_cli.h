#pragma once

#include <chrono>
#include <iosfwd>

#include "almanac/cli/cli_options.h"

namespace tavrel {

// The command line's place mode: the days of --lat and --lon, or of --tz's
// own place, on the clock of --tz, --utc-offset or the system's zone, from
// --date or today on the clock at `now`; an iCalendar file is stamped with
// `now`, at each horizon of options.Horizons (the sun's alone when none) in one
// pass over the days. Throws PlaceError, before printing
// anything, when an option is wrong; platform::FloatFault as the computation
// does, after the whole days before it are printed. Returns 0. A note on `err`
// when --place stood for several places.
int RunPlaceAlmanac(const CliOptions& options, const DaysCommand& days,
                    std::chrono::system_clock::time_point now, std::ostream& out, std::ostream& err);

}  // namespace tavrel

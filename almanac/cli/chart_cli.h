#pragma once

#include <chrono>
#include <iosfwd>

#include <date/date.h>

#include "almanac/cli/cli_options.h"
#include "almanac/place/place_day.h"

namespace tavrel {

// --format svg: prints the daylight chart of the place's --days from `first`,
// with today (the local date at `now`) marked when it lies among them, in the size --width and --height
// ask for. Returns 0; throws platform::FloatFault as the computation does, with nothing printed, as half a
// drawing is none.
int PrintPlaceChart(const PlaceQuery& place, date::year_month_day first, const DaysCommand& days,
                    std::chrono::system_clock::time_point now, std::ostream& out);

}  // namespace tavrel

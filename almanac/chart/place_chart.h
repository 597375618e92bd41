#pragma once

#include <optional>

#include <date/date.h>

#include "almanac/chart/chart_drawing.h"
#include "almanac/place/place_day.h"

namespace tavrel {

// The daylight chart of `days` local days of a place from `first` on: its
// rising and setting and the ends of the three twilights, each found by the
// almanac's own search for that zenith distance, with noon and the zone's
// offset of each day, each day kept as its column and the marks of its day
// length. `today` is marked when it lies in the range. Throws
// platform::FloatFault as the almanac does.
ChartDrawing DaylightChartOfPlace(const PlaceQuery& place, date::year_month_day first, int days,
                                  std::optional<date::local_days> today);

}  // namespace tavrel

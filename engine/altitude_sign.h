#pragma once

#include <array>

#include "engine/hour_scan.h"

namespace engine {

// The sign of the altitude function at every mark of a day's scan, as its exact evaluation would
// store it (StoredAltitude at PointAt), read from a cheap evaluation in double precision wherever
// that is far enough from zero for its error bound to decide it: 1 or -1 where it is clear; 0 near
// the horizon and for a course of the day outside the one the bound covers, where only the exact
// evaluation can tell.
std::array<int, kMarksOfTheScan> ClearAltitudeSigns(const HourScan& scan);

}  // namespace engine

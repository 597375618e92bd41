#pragma once

#include <optional>

namespace engine {

// The sign of the altitude function sinLat sin(dec) + cosLat cos(dec) cos(hourAngle) - horizonCos
// at one mark of the scan, as its exact evaluation would store it, read from a cheap evaluation
// in double precision wherever that is far enough from zero for its error bound to decide it.
// Empty near the horizon and outside the arguments the bound covers: there only the exact
// evaluation can tell. A decided sign is 1 or -1, never 0. The inputs are stored doubles,
// sinLat, cosLat and horizonCos of magnitude at most 1.
std::optional<int> ClearAltitudeSign(double sinLat, double cosLat, double horizonCos, double dec,
                                     double hourAngle);

}  // namespace engine

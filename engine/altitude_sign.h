#pragma once

namespace engine {

// The sign of the altitude function sinLat sin(dec) + cosLat cos(dec) cos(hourAngle) - horizonCos
// at one mark of the scan, as its exact evaluation would store it, read from a cheap evaluation
// in double precision wherever that is far enough from zero for its error bound to decide it.
// 1 or -1 where it is clear; 0 near the horizon and outside the arguments the bound covers,
// where only the exact evaluation can tell.
int ClearAltitudeSign(double sinLat, double cosLat, double horizonCos, double dec, double hourAngle);

}  // namespace engine

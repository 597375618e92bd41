#pragma once

#include <array>

namespace tavrel::sky {

// A position in kilometres or astronomical units along three axes.
using Vector3 = std::array<double, 3>;

// The sun's apparent geocentric place at a universal instant, `utDays` days
// from J2000.0 on the civil clock taken as UT1: its vector in astronomical
// units in the celestial intermediate system of date, by ERFA: the Earth's
// barycentric and heliocentric position and velocity (eraEpv00), the light
// time, the annual aberration (eraAb) and precession-nutation IAU 2000B with
// the CIO locator (eraXys00b; within a milliarcsecond of 2006/2000A in these
// centuries, far below the printed 0.0001 degree), at TT from TtMinusUtSeconds.
Vector3 ApparentSunCirs(double utDays);

// The Earth rotation angle at the same instant, radians in [0, 2 pi) (eraEra00):
// the CIRS vector turned by it about the pole is the terrestrial one.
double EarthRotationAngle(double utDays);

}  // namespace tavrel::sky

#pragma once

namespace engine {

// Hours from the start of a scan to the sun's first upper transit (hour angle
// zero) at or after it, from the scan's own model of the sun: the sidereal
// angle advancing by the hour step and the right ascension interpolated
// linearly across the day, so the hour angle is a straight line in time.
// siderealAngle, raStart: at the scan's start, radians; deltaRA: the right
// ascension's change over the 24 hours, radians. Result in [0, 24.02).
double TransitHour(double siderealAngle, double raStart, double deltaRA);

}  // namespace engine

#pragma once

namespace engine {

// Local sidereal angle (radians) at the start of the scan. t: days from the
// epoch at 0 h universal time; zoneDays: the scan's start in universal time,
// as a fraction of a day; longitudeTurns: east longitude / 360. The fraction
// of a day is taken toward zero, so an early date gives a negative angle,
// one turn less than the usual one.
double GetTimeZone(double t, double zoneDays, double longitudeTurns);

}  // namespace engine

#pragma once

namespace engine {

// The local mean sidereal time, as an angle, at the start of the scan:
//   S = 24110.5 + 8640184.813 Tc + 86636.6 ZoneDays + 86400 LongitudeTurns  (seconds)
// the first two terms the Greenwich mean sidereal time at 0 h universal time of
// the IAU 1982 expression (Aoki et al., Astronomy and Astrophysics 105 (1982)
// 359-361: 24110.54841 + 8640184.812866 Tc + ...) rounded, with Tc Julian
// centuries from JD 2451545.0; 86636.6 the sidereal seconds of one day of
// universal time (86400 x 1.0027379, rounded); the last the longitude's turns.
// Given:
//   t               days from JD 2451545.0 at 0 h universal time
//   zoneDays        the scan's start in universal time, a fraction of a day
//   longitudeTurns  east longitude / 360
// Returned: the angle, radians: the fraction of a turn of S / 86400 times one
// turn. The fraction is taken toward zero, so an early date (or a large
// negative zone) gives a negative angle, one turn less than the usual one.
// The name is the original's: it returns no time zone.
double GetTimeZone(double t, double zoneDays, double longitudeTurns);

}  // namespace engine

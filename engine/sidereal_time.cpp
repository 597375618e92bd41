/*
 * Sums the sidereal seconds of epoch, zone and longitude and keeps the fraction of a turn as an
 * angle.
 */
#include "engine/sidereal_time.h"

#include "engine/constants.h"
#include "platform/arithmetic/degree.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {

using platform::Extended;
using platform::Store;
using platform::Trunc;

double GetTimeZone(double t, double zoneDays, double longitudeTurns) {
  const double centuries = Store(Extended(t) / Extended(kDaysPerCentury));
  double seconds =
      Store(Extended(8640184.813L) * centuries + Extended(24110.5L));  // mean sidereal time at 0 h
  // With t = 0, zoneDays 0.5 and longitudeTurns 0.25: 24110.5 + 43318.3 + 21600 = 89028.8 s,
  // 1.0304 turns, of which 0.0304 is kept.
  seconds = Store(Extended(86636.6L) * zoneDays + seconds + Extended(86400) * longitudeTurns);
  double turns = Store(Extended(seconds) / 86400);
  turns = Store(Extended(turns) - Extended(Trunc(turns)));
  return Store(Extended(turns) * 360 * Extended(platform::kDegree));
}

}  // namespace engine

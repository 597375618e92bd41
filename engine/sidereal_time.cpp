#include "sidereal_time.h"

#include "constants.h"
#include "extended_real.h"

namespace engine {

double GetTimeZone(double t, double zoneDays, double longitudeTurns) {
  const double centuries = Store(t / kDaysPerCentury);
  double seconds = Store(8640184.813L * centuries + 24110.5L);  // mean sidereal time at 0 h
  seconds = Store(86636.6L * zoneDays + seconds + 86400.0L * longitudeTurns);
  double turns = Store(seconds / 86400.0L);
  turns = Store(turns - static_cast<long double>(Trunc(turns)));
  return Store(turns * 360.0L * kDegree);
}

}  // namespace engine

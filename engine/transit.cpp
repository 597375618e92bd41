#include "transit.h"

#include <cmath>

#include "constants.h"

namespace engine {

double TransitHour(double siderealAngle, double raStart, double deltaRA) {
  const long double hourAngleAtStart = static_cast<long double>(siderealAngle) - raStart;
  const long double radiansPerHour = kHourStep - static_cast<long double>(deltaRA) / 24;
  // The hour angle still to go until it next reaches a whole turn.
  long double toGo = std::fmod(-hourAngleAtStart, kTurn);
  if (toGo < 0) toGo += kTurn;
  return static_cast<double>(toGo / radiansPerHour);
}

}  // namespace engine

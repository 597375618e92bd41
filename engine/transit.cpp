#include "engine/transit.h"

#include "engine/constants.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {

using platform::Extended;

double TransitHour(double siderealAngle, double raStart, double deltaRA) {
  const Extended hourAngleAtStart = Extended(siderealAngle) - raStart;
  const Extended radiansPerHour = Extended(kHourStep) - Extended(deltaRA) / 24;
  // The hour angle still to go until it next reaches a whole turn.
  Extended toGo = platform::FMod(-hourAngleAtStart, Extended(kTurn));
  if (toGo < 0) toGo += kTurn;
  return static_cast<double>(toGo / radiansPerHour);
}

}  // namespace engine

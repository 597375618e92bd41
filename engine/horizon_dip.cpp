/*
 * Computes the horizon's dip in extended precision, rounding to double once, on return.
 */
#include "engine/horizon_dip.h"

#include "engine/constants.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {

using platform::Extended;

double HorizonDip(double heightMetres) {
  const Extended h = heightMetres;
  // Must be in metres like h, as the two are added.
  const Extended radius = Extended(kEarthRadius);
  return platform::Store(platform::ArcTan2(platform::SquareRoot(h * (2 * radius + h)), radius));
}

}  // namespace engine

/*
 * Looks twilights up in kTwilights by exact name or zenith distance and converts degrees to
 * radians.
 */
#include "almanac/place/zeniths.h"

#include "platform/arithmetic/extended_arithmetic.h"

namespace tavrel {

const Twilight* TwilightNamed(std::string_view name) {
  for (const Twilight& twilight : kTwilights) {
    if (twilight.Name == name) return &twilight;
  }
  return nullptr;
}

const Twilight* TwilightEndingAt(double zenithDegrees) {
  for (const Twilight& twilight : kTwilights) {
    // The comparison is exact, so a zenith distance off by one bit matches no twilight.
    if (twilight.ZenithDegrees == zenithDegrees) return &twilight;
  }
  return nullptr;
}

double ZenithRadians(double degrees) {
  return platform::Store(degrees * platform::Extended(platform::kDegree));
}

}  // namespace tavrel

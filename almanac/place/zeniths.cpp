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
    if (twilight.ZenithDegrees == zenithDegrees) return &twilight;
  }
  return nullptr;
}

std::string TwilightNames(std::string_view between, std::string_view beforeLast) {
  std::string names;
  for (std::size_t k = 0; k < kTwilights.size(); ++k) {
    if (k > 0) names += k + 1 == kTwilights.size() ? beforeLast : between;
    names += kTwilights[k].Name;
  }
  return names;
}

double ZenithRadians(double degrees) {
  return platform::Store(degrees * platform::Extended(platform::kDegree));
}

}  // namespace tavrel

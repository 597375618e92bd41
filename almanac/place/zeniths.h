#pragma once

#include <array>
#include <string_view>

#include "engine/constants.h"
#include "platform/arithmetic/degree.h"

namespace tavrel {

// The almanac's horizon in degrees, as the json and the help name it.
inline constexpr double kHorizonZenithDegrees =
    static_cast<double>(engine::kHorizonZenith / platform::kDegree);

// A twilight, ended where the sun's centre stands at its zenith distance.
struct Twilight {
  std::string_view Name;   // as --twilight takes it and the chart's bands are named: civil
  std::string_view Title;  // as the chart's legend writes it: Civil twilight
  double ZenithDegrees = 0;
};

// The three twilights, the narrowest first, each read by --twilight, the
// calendar's names, the chart's bands and the help.
inline constexpr std::array<Twilight, 3> kTwilights = {{
    {"civil", "Civil twilight", static_cast<double>(engine::kCivilTwilightZenith)},
    {"nautical", "Nautical twilight", static_cast<double>(engine::kNauticalTwilightZenith)},
    {"astronomical", "Astronomical twilight", static_cast<double>(engine::kAstronomicalTwilightZenith)},
}};

// The twilight --twilight names, or null.
const Twilight* TwilightNamed(std::string_view name);

// The twilight that ends at this zenith distance, or null for any other.
const Twilight* TwilightEndingAt(double zenithDegrees);

// The zenith distance in radians as a run takes it, from --twilight's or --zenith's degrees.
double ZenithRadians(double degrees);

}  // namespace tavrel

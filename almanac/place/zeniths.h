#pragma once

#include <array>
#include <string>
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

// The three twilights, the narrowest first, then the photographers' golden
// and blue hours by their outer edges (the golden hour from +6 degrees of
// altitude down to -4, the blue hour from -4 to civil twilight's end at -6);
// each read by --twilight, the calendar's names and the help, the first
// kTwilightBands by the chart's bands.
inline constexpr std::array<Twilight, 5> kTwilights = {{
    {"civil", "Civil twilight", static_cast<double>(engine::kCivilTwilightZenith)},
    {"nautical", "Nautical twilight", static_cast<double>(engine::kNauticalTwilightZenith)},
    {"astronomical", "Astronomical twilight", static_cast<double>(engine::kAstronomicalTwilightZenith)},
    {"golden", "Golden hour", static_cast<double>(engine::kGoldenHourZenith)},
    {"blue", "Blue hour", static_cast<double>(engine::kBlueHourZenith)},
}};
inline constexpr std::size_t kTwilightBands = 3;

// The twilight --twilight names, or null.
const Twilight* TwilightNamed(std::string_view name);

// The twilight that ends at this zenith distance, or null for any other.
const Twilight* TwilightEndingAt(double zenithDegrees);

// The names --twilight takes, each after the one before it with `between`
// and the last with `beforeLast`: "civil, nautical, astronomical, golden or blue".
std::string TwilightNames(std::string_view between, std::string_view beforeLast);

// The zenith distance in radians as a run takes it, from --twilight's or --zenith's degrees.
double ZenithRadians(double degrees);

}  // namespace tavrel

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/constants.h"
#include "platform/arithmetic/degree.h"

namespace tavrel {

// The name of the sun's own horizon in --twilight's list, the csv and the json; and of all horizons.
inline constexpr std::string_view kSunHorizon = "sun";
inline constexpr std::string_view kAllHorizons = "all";

// The almanac's horizon in degrees, as the json and the help name it.
inline constexpr double kHorizonZenithDegrees =
    static_cast<double>(engine::kHorizonZenith / platform::kDegree);

// A twilight, ended where the sun's centre stands at its zenith distance.
struct Twilight {
  std::string_view Name;   // as --twilight takes it and the chart's bands are named: civil
  std::string_view Title;  // as the chart's legend writes it: Civil twilight
  double ZenithDegrees = 0;
  std::string_view ListTitle;  // as the text's Russian lines write it: Гражданские сумерки
};

// The three twilights, the narrowest first, then the photographers' golden
// and blue hours by their outer edges (the golden hour from +6 degrees of
// altitude down to -4, the blue hour from -4 to civil twilight's end at -6);
// each read by --twilight, the calendar's names and the help, the first
// kTwilightBands by the chart's bands.
inline constexpr std::array<Twilight, 5> kTwilights = {{
    {"civil", "Civil twilight", static_cast<double>(engine::kCivilTwilightZenith), "Гражданские сумерки"},
    {"nautical", "Nautical twilight", static_cast<double>(engine::kNauticalTwilightZenith),
     "Навигационные сумерки"},
    {"astronomical", "Astronomical twilight", static_cast<double>(engine::kAstronomicalTwilightZenith),
     "Астрономические сумерки"},
    {"golden", "Golden hour", static_cast<double>(engine::kGoldenHourZenith), "Золотой час"},
    {"blue", "Blue hour", static_cast<double>(engine::kBlueHourZenith), "Синий час"},
}};
inline constexpr std::size_t kTwilightBands = 3;

// The twilight --twilight names, or null.
const Twilight* TwilightNamed(std::string_view name);

// The twilight that ends at this zenith distance, or null for any other.
const Twilight* TwilightEndingAt(double zenithDegrees);

// The names --twilight takes, each after the one before it with `between`
// and the last with `beforeLast`: "civil, nautical, astronomical, golden or blue".
std::string TwilightNames(std::string_view between, std::string_view beforeLast);

// One horizon of the place mode's search: the sun's rising and setting, a
// twilight's edge, or the zenith distance of --zenith.
struct Horizon {
  std::string Name = std::string(kSunHorizon);  // as the csv and json name it: sun, civil, …, or zenith
  double ZenithDegrees = kHorizonZenithDegrees;
  bool Sun = true;        // the rising and setting; else the events are dawn and dusk
  std::string ListTitle;  // as the text's lines name it; empty for the sun's
};
// The horizon of each name of --twilight's list, separated by commas, in the
// list's order, each once: a twilight's name, "sun" for the rising and
// setting, "all" for the sun's and all five twilights'. Empty for a name of
// none, or an empty list.
std::vector<Horizon> HorizonsNamed(std::string_view list);

// The horizon of --zenith's degrees.
Horizon ZenithHorizon(double degrees);

// The zenith distance in radians as a run takes it, from --twilight's or --zenith's degrees.
double ZenithRadians(double degrees);

// The horizon's zenith distance in radians: the sun's the engine's own constant, not its degrees converted
// back.
double HorizonZenithRadians(const Horizon& horizon);

}  // namespace tavrel

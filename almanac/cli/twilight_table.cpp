#include "almanac/cli/twilight_table.h"

#include <algorithm>
#include <array>

#include "engine/constants.h"

namespace tavrel {
namespace {

// The photographers' hours end where civil twilight is well begun: the golden hour's light from +6 degrees
// of altitude to -4, the blue hour's from -4 to the end of civil twilight at -6.
constexpr std::array<TwilightRow, 5> kTwilights{{
    {"civil", engine::kCivilTwilightZenith, "the sun's centre 6 degrees below the horizon"},
    {"nautical", engine::kNauticalTwilightZenith, "12 degrees below"},
    {"astronomical", engine::kAstronomicalTwilightZenith, "18 degrees below"},
    {"golden", engine::kGoldenHourZenith, "the golden hour's outer edge, 6 degrees above"},
    {"blue", engine::kBlueHourZenith, "the blue hour's outer edge, 4 degrees below"},
}};

}  // namespace

std::span<const TwilightRow> TwilightTable() { return kTwilights; }

std::optional<TwilightRow> TwilightNamed(std::string_view name) {
  const auto row = std::find_if(kTwilights.begin(), kTwilights.end(),
                                [&](const TwilightRow& r) { return r.Name == name; });
  if (row == kTwilights.end()) return std::nullopt;
  return *row;
}

std::optional<TwilightRow> TwilightOfZenith(double zenithDegrees) {
  const auto row = std::find_if(kTwilights.begin(), kTwilights.end(),
                                [&](const TwilightRow& r) { return r.ZenithDegrees == zenithDegrees; });
  if (row == kTwilights.end()) return std::nullopt;
  return *row;
}

std::string_view TwilightNamesText() { return "civil, nautical, astronomical, golden or blue"; }

}  // namespace tavrel

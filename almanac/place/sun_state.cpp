#include "almanac/place/sun_state.h"

#include "almanac/place/zeniths.h"
#include "engine/constants.h"

namespace tavrel {
namespace {

struct StateEdge {
  SunState State;
  double ZenithDegrees;  // the state holds while the sun's centre is nearer the zenith than this
};

// The rising and setting horizon, and the twilights' ends.
constexpr StateEdge kEdges[] = {
    {SunState::Day, kHorizonZenithDegrees},
    {SunState::Civil, engine::kCivilTwilightZenith},
    {SunState::Nautical, engine::kNauticalTwilightZenith},
    {SunState::Astronomical, engine::kAstronomicalTwilightZenith},
};

}  // namespace

SunState SunStateOf(double altitudeDeg, double dipDeg) {
  for (const StateEdge& edge : kEdges) {
    if (altitudeDeg > 90 - edge.ZenithDegrees - dipDeg) return edge.State;
  }
  return SunState::Night;
}

std::string_view SunStateName(SunState state) {
  switch (state) {
    case SunState::Day:
      return "day";
    case SunState::Civil:
      return "civil";
    case SunState::Nautical:
      return "nautical";
    case SunState::Astronomical:
      return "astronomical";
    case SunState::Night:
      break;
  }
  return "night";
}

}  // namespace tavrel

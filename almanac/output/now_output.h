#pragma once

#include <string>

#include "almanac/place/sun_now.h"

namespace tavrel {

// The place as `tavrel-cli now` names it.
struct NowPlace {
  std::string Name;           // of --place; empty otherwise
  std::string Source;         // the list it came from: a file, "zone1970.tab", "zone.tab"; or "given"
  std::string LatitudeText;   // decimal degrees
  std::string LongitudeText;  // decimal degrees
  std::string ZoneText;       // the zone's name or the fixed offset
  double ElevationMetres = 0;
};

// "2026-12-22T12:00:05+03:00": the local clock time to the second with its offset.
std::string LocalSecondText(const ClockInstant& at);

// Two lines for a person: the place and the instant; the sun's altitude,
// azimuth and state, then the next events in the order they come.
std::string SunNowText(const SunNow& now, const NowPlace& place);

// One JSON object on one line: time, the place, altitude, azimuth (degrees to
// three decimals), state, and next with rise, set and noon (null when none
// comes within 366 days).
std::string SunNowJson(const SunNow& now, const NowPlace& place);

}  // namespace tavrel

#pragma once

#include <string_view>

namespace tavrel {

// Where the sun's centre stands against the horizon and the three twilights.
enum class SunState { Day, Civil, Nautical, Astronomical, Night };

// Day above the rising and setting horizon's -0.833 degrees of altitude,
// then civil, nautical and astronomical twilight down to -6, -12 and -18,
// then night; each edge `dipDeg` lower for an observer above the land.
SunState SunStateOf(double altitudeDeg, double dipDeg = 0);

// day, civil, nautical, astronomical, night.
std::string_view SunStateName(SunState state);

}  // namespace tavrel

#pragma once

#include <vector>

#include "almanac/sky/sun_sky.h"

namespace tavrel::sky {

// A crossing of the sun's centre through a horizon.
struct SkyCrossing {
  bool Rise = false;      // upward
  double At = 0;          // seconds from 1970-01-01, within kRootWidthSeconds of the crossing
  double AzimuthDeg = 0;  // at the crossing
};

// How closely the search brackets a crossing: far below the printed minute and second.
inline constexpr double kRootWidthSeconds = 0.01;

// The sun's course through a span of time against one horizon.
struct SkyCourse {
  std::vector<SkyCrossing> Crossings;  // in time order
  std::vector<double> UpperTransits;   // in [from, to), in order, seconds from 1970-01-01
  bool UpAtStart = false;              // the side at `from`
  bool UpAtEnd = false;                // the side at `to`
};

// Every crossing of the horizon at `horizonAltitudeDeg` (the sun's centre;
// the dip of a raised eye already taken off) within [from, to], and the
// upper transits (the geocentric hour angle a whole turn) within [from, to).
// Between the sun's extremes of altitude its altitude is monotonic: the
// extremes lie at the transits, within minutes of them away from the poles,
// and are sought exactly (the root of the altitude's rate within six hours of
// the transit) near the poles and wherever the altitude at a transit lies
// close to the horizon; each stretch between two extremes whose sides differ
// holds one crossing, its root bracketed to kRootWidthSeconds. The sun is up
// where its altitude is above the horizon.
void CourseWithin(const SunSky& sky, double horizonAltitudeDeg, double from, double to, SkyCourse& course);

// The first upper transit after `after`.
double NextUpperTransit(const SunSky& sky, double after);

}  // namespace tavrel::sky

#pragma once

#include <optional>
#include <vector>

#include "engine/hour_scan.h"

namespace engine {

// A crossing of the horizon on a scan's course of the sun.
struct TimedCrossing {
  CrossingKind Kind = CrossingKind::Rise;  // Rise or Set
  double Hours = 0;                        // since the scan's start, within kCrossingBoundHours
  double Azimuth = 0;                      // degrees from north through east, as the line's
};

// How far a TimedCrossing's Hours may lie from the instant at which the
// scan's course of the sun crosses the horizon: half a second, in hours.
constexpr long double kCrossingBoundHours = 0.5L / 3600;

struct CourseCrossings {
  std::vector<TimedCrossing> Crossings;  // in time order
  bool UpAtEnd = false;                  // the side of the horizon at the span's end
};

// Every crossing of the horizon within [fromHours, toHours] of the scan
// (0 <= fromHours < toHours <= 24), on the scan's own course of the sun: the
// right ascension and declination moving linearly across the day and the
// sidereal angle by the hour step. The span is cut at the scan's hour marks;
// a piece whose ends lie on two sides of the horizon holds one crossing; a
// piece whose ends share a side holds two where the sun's extreme altitude in
// it, near its upper transit when it is below, near its lower transit when it
// is above, lies on the other side. Each crossing is the root of the altitude
// function by the Illinois method, bracketed to a second. The sun is up where
// the altitude function is positive. `upAtStart`, when given, is the side at
// fromHours as the span before it ended, so that a crossing at the joint of
// two spans counts once.
CourseCrossings CrossingsWithin(const HourScan& scan, double fromHours, double toHours,
                                std::optional<bool> upAtStart = std::nullopt);
// The same into `found`, whose vector's room a series of days reuses.
void CrossingsWithin(const HourScan& scan, double fromHours, double toHours, std::optional<bool> upAtStart,
                     CourseCrossings& found);

}  // namespace engine

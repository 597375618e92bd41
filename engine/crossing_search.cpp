#include "engine/crossing_search.h"

#include <cmath>

#include "engine/constants.h"
#include "platform/extended_arithmetic.h"

namespace engine {
namespace {

using platform::Abs;
using platform::Divide;
using platform::Extended;
using platform::SinCos;
using platform::Store;
using platform::Trunc;

constexpr long double kSecondInHours = 1.0L / 3600;
// The golden section's step: (3 - sqrt 5) / 2.
constexpr long double kGoldenStep = 0.3819660112501051518L;
// The golden section narrows the extreme to this, in hours; the altitude is flat to
// far below the horizon's width there.
constexpr long double kExtremeWidthHours = 2.0L / 3600;
// Halvings at most before the bracket is a second wide: the Illinois steps
// fall back to bisection whenever two of them fail to halve it.
constexpr int kMostRootSteps = 64;
// Golden-section steps that narrow one hour to kExtremeWidthHours: 0.618^17 < 1 / 1800.
constexpr int kExtremeSteps = 17;

// The hour angle at `hours` since the scan's start, radians.
Extended HourAngleAt(const HourScan& scan, Extended hours) {
  return hours * Extended(kHourStep) + scan.SiderealAngle - (hours / 24 * scan.DeltaRA + scan.RAStart);
}

double AltitudeAt(const HourScan& scan, Extended hours) {
  const double dec = Store(hours / 24 * scan.DeltaDec + scan.DecStart);
  return StoredAltitude(scan, {dec, Store(HourAngleAt(scan, hours))});
}

// A point of the span: its time, whether the sun is up there, and the
// altitude's value where it has been asked for.
struct SpanPoint {
  Extended Hours = 0;
  bool Up = false;
  double Value = 0;
};

// The root of the altitude function between a and b, whose sides differ.
Extended RootBetween(const HourScan& scan, SpanPoint a, SpanPoint b) {
  Extended fa = a.Value;
  Extended fb = b.Value;
  int lastSide = 0;  // -1: the last step moved a, 1: it moved b
  Extended widthTwoStepsAgo = b.Hours - a.Hours;
  Extended widthOneStepAgo = widthTwoStepsAgo;
  for (int step = 0; step < kMostRootSteps && b.Hours - a.Hours > Extended(kSecondInHours); ++step) {
    const Extended width = b.Hours - a.Hours;
    Extended x = (a.Hours + b.Hours) / 2;
    if (width <= widthTwoStepsAgo / 2 || step < 2) {
      const Extended falsi = b.Hours - Divide(fb * width, fb - fa);
      if (falsi > a.Hours && falsi < b.Hours) x = falsi;
    }
    widthTwoStepsAgo = widthOneStepAgo;
    widthOneStepAgo = width;
    const double fx = AltitudeAt(scan, x);
    if ((fx > 0) == b.Up) {
      b.Hours = x;
      fb = fx;
      if (lastSide == 1) fa /= 2;
      lastSide = 1;
    } else {
      a.Hours = x;
      fa = fx;
      if (lastSide == -1) fb /= 2;
      lastSide = -1;
    }
  }
  return (a.Hours + b.Hours) / 2;
}

// The time of the sun's extreme altitude within [a, b] by the golden section:
// the highest when `highest`, else the lowest, with its value.
SpanPoint ExtremeBetween(const HourScan& scan, Extended a, Extended b, bool highest) {
  const auto better = [highest](double x, double y) { return highest ? x > y : x < y; };
  Extended x1 = a + Extended(kGoldenStep) * (b - a);
  Extended x2 = b - Extended(kGoldenStep) * (b - a);
  double f1 = AltitudeAt(scan, x1);
  double f2 = AltitudeAt(scan, x2);
  for (int step = 0; step < kExtremeSteps && b - a > Extended(kExtremeWidthHours); ++step) {
    if (better(f1, f2)) {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = a + Extended(kGoldenStep) * (b - a);
      f1 = AltitudeAt(scan, x1);
    } else {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = b - Extended(kGoldenStep) * (b - a);
      f2 = AltitudeAt(scan, x2);
    }
  }
  return better(f1, f2) ? SpanPoint{x1, f1 > 0, f1} : SpanPoint{x2, f2 > 0, f2};
}

// Whether the piece [a, b] holds the transit that could carry the sun across
// the horizon and back: the upper one when it is below at both ends, the
// lower one when it is above. The hour angle is a straight line in time.
std::optional<Extended> TransitWithin(const HourScan& scan, Extended a, Extended b, bool below) {
  const Extended phase = below ? Extended(0) : Extended(kTurn) / 2;
  const Extended rate = Extended(kHourStep) - Extended(scan.DeltaRA) / 24;
  const Extended ha = HourAngleAt(scan, a);
  const Extended turns = (ha - phase) / Extended(kTurn);
  // The first hour angle at or after ha that is the transit's.
  Extended k = Extended(Trunc(turns));
  if (k < turns) k += 1;
  const Extended target = phase + k * Extended(kTurn);
  const Extended at = a + Divide(target - ha, rate);
  if (at > b) return std::nullopt;
  return at;
}

// The sun's altitude function, away from the transit t* of a piece no longer
// than an hour, differs from its value at t* by at most twice the change of the
// declination (the hour angle's term only falls away from t*): this is that bound.
Extended DeclinationReach(const HourScan& scan) { return Abs(Extended(scan.DeltaDec)) / 12; }

TimedCrossing CrossingAt(const HourScan& scan, Extended hours, bool rise) {
  TimedCrossing crossing;
  crossing.Kind = rise ? CrossingKind::Rise : CrossingKind::Set;
  crossing.Hours = Store(hours);
  // The azimuth as the hour's line forms it: the hour angle across the hour and the mid-hour declination.
  int hour = static_cast<int>(Trunc(hours));
  if (hour > kHoursOfTheScan - 1) hour = kHoursOfTheScan - 1;
  const MarkPoint start = PointAt(scan, hour);
  const MarkPoint end = PointAt(scan, hour + 1);
  const double d1 = Store((Extended(end.Dec) + start.Dec) / 2);
  const double h7 = Store(start.HourAngle + (hours - hour) * (Extended(end.HourAngle) - start.HourAngle));
  crossing.Azimuth = Azimuth(scan, SinCos(d1), h7);
  return crossing;
}

}  // namespace

CourseCrossings CrossingsWithin(const HourScan& scan, double fromHours, double toHours,
                                std::optional<bool> upAtStart) {
  // A point's side: a whole mark's as the scan found it, else from its value.
  const auto pointAt = [&scan](Extended hours) {
    const std::int64_t mark = Trunc(hours);
    if (Extended(mark) == hours && mark >= 0 && mark < kMarksOfTheScan) {
      const bool up = scan.Marks[mark].Sign > 0;
      return SpanPoint{hours, up, 0};
    }
    const double value = AltitudeAt(scan, hours);
    return SpanPoint{hours, value > 0, value};
  };
  // The value of a whole mark, asked for only where a root is sought, with the side the scan gave it.
  const auto valued = [&scan](SpanPoint point) {
    const std::int64_t mark = Trunc(point.Hours);
    if (Extended(mark) == point.Hours && mark >= 0 && mark < kMarksOfTheScan) {
      const double value = StoredAltitude(scan, PointAt(scan, static_cast<int>(mark)));
      point.Value = (value > 0) == point.Up ? value : (point.Up ? 0x1p-60 : -0x1p-60);
    }
    return point;
  };

  CourseCrossings result;
  SpanPoint a = pointAt(fromHours);
  if (upAtStart && *upAtStart != a.Up) {
    a = valued(a);
    a.Up = *upAtStart;
    a.Value = a.Up ? 0x1p-60 : -0x1p-60;
  }
  const Extended to = toHours;
  while (a.Hours < to) {
    Extended next = Extended(Trunc(a.Hours)) + 1;
    if (next > to) next = to;
    SpanPoint b = pointAt(next);
    if (a.Up != b.Up) {
      a = valued(a);
      b = valued(b);
      result.Crossings.push_back(CrossingAt(scan, RootBetween(scan, a, b), b.Up));
    } else if (const std::optional<Extended> transit = TransitWithin(scan, a.Hours, b.Hours, !a.Up)) {
      const double atTransit = AltitudeAt(scan, *transit);
      const bool mayCross = a.Up ? Extended(atTransit) - DeclinationReach(scan) <= 0
                                 : Extended(atTransit) + DeclinationReach(scan) > 0;
      if (mayCross) {
        const SpanPoint extreme = ExtremeBetween(scan, a.Hours, b.Hours, !a.Up);
        if (extreme.Up != a.Up) {
          a = valued(a);
          b = valued(b);
          result.Crossings.push_back(CrossingAt(scan, RootBetween(scan, a, extreme), extreme.Up));
          result.Crossings.push_back(CrossingAt(scan, RootBetween(scan, extreme, b), b.Up));
        }
      }
    }
    a = b;
  }
  result.UpAtEnd = a.Up;
  return result;
}

}  // namespace engine

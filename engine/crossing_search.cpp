#include "engine/crossing_search.h"

#include <array>
#include <cmath>

#include "engine/constants.h"
#include "platform/arithmetic/extended_arithmetic.h"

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
// Half the width of the bracket a guess is checked with: the root is then within it.
constexpr long double kGuessReachHours = 0.25L / 3600;
// Guesses tried before the Illinois steps over the whole piece.
constexpr int kMostGuesses = 3;
// Halvings at most before the bracket is a second wide: the Illinois steps
// fall back to bisection whenever two of them fail to halve it.
constexpr int kMostRootSteps = 64;
// Golden-section steps that narrow one hour to kExtremeWidthHours: 0.618^17 < 1 / 1800.
constexpr int kExtremeSteps = 17;

// The hour angle at `hours` since the scan's start, radians.
Extended HourAngleAt(const HourScan& scan, Extended hours) {
  return hours * Extended(kHourStep) + scan.SiderealAngle - (hours / 24 * scan.DeltaRA + scan.RAStart);
}

// The altitude function within one piece of the span: the declination's sine
// and cosine at the piece's start carried to a moment by their Taylor series
// to the second order, so that a moment costs one cosine. The declination
// moves at most about 0.4 degrees a day, 3e-4 radians in an hour, so the
// terms left out stay below 5e-12, far below what a second moves the altitude.
class PieceCourse {
 public:
  PieceCourse(const HourScan& scan, Extended start)
      : scan_(scan), start_(start), rate_(Extended(scan.DeltaDec) / 24) {
    const double dec = Store(start / 24 * scan.DeltaDec + scan.DecStart);
    const platform::SinCosPair ofDec = SinCos(dec);
    sinDec_ = ofDec.Sin;
    cosDec_ = ofDec.Cos;
  }

  double At(Extended hours) const {
    const Extended step = (hours - start_) * rate_;
    const Extended half = step * step / 2;
    const Extended sinDec = sinDec_ + cosDec_ * step - sinDec_ * half;
    const Extended cosDec = cosDec_ - sinDec_ * step - cosDec_ * half;
    return Store(scan_.SinLat * sinDec + scan_.CosLat * cosDec * platform::Cos(HourAngleAt(scan_, hours)) -
                 scan_.HorizonCos);
  }

 private:
  const HourScan& scan_;
  Extended start_;
  Extended rate_;  // of the declination, radians an hour
  Extended sinDec_ = 0;
  Extended cosDec_ = 0;
};

double AltitudeAt(const HourScan& scan, Extended hours) { return PieceCourse(scan, hours).At(hours); }

// A point of the span: its time, whether the sun is up there, and the
// altitude's value where it has been asked for.
struct SpanPoint {
  Extended Hours = 0;
  bool Up = false;
  double Value = 0;
  int Mark = -1;  // the scan's mark it is, if any
};

// The root of the altitude function between a and b, whose sides differ.
Extended RootBetween(const PieceCourse& course, SpanPoint a, SpanPoint b) {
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
    const double fx = course.At(x);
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

// Where the parabola through the piece's ends and middle crosses zero, as the
// hour's line finds it, moved on by one Newton step with the parabola's slope
// there; the chord's crossing where the parabola has none within the piece.
Extended ParabolaGuess(const PieceCourse& course, const SpanPoint& a, const SpanPoint& b) {
  const Extended fa = a.Value;
  const Extended fb = b.Value;
  const Extended width = b.Hours - a.Hours;
  const Extended chord = a.Hours + Divide(-fa, fb - fa) * width;
  const Extended fm = course.At((a.Hours + b.Hours) / 2);
  const Extended qa = 2 * fb - 4 * fm + 2 * fa;
  const Extended qb = 4 * fm - 3 * fa - fb;
  const Extended disc = qb * qb - 4 * qa * fa;
  if (qa == 0 || disc < 0) return chord;
  const Extended root = platform::SquareRoot(disc);
  Extended e = Divide(-qb + root, 2 * qa);
  if (e > 1 || e < 0) e = Divide(-qb - root, 2 * qa);
  if (e > 1 || e < 0) return chord;
  const Extended guess = a.Hours + e * width;
  // The parabola's slope, per hour; the course's own curvature moves the root by seconds at most.
  const Extended slope = Divide(2 * qa * e + qb, width);
  if (slope == 0) return guess;
  const Extended newton = guess - Divide(Extended(course.At(guess)), slope);
  return newton > a.Hours && newton < b.Hours ? newton : guess;
}

// The root between a and b, whose sides differ, from a guess near it: a
// bracket of half a second around the guess where the side changes gives the
// secant's point within it; else the secant through the two points is the
// next guess; the Illinois steps over the whole piece where guesses fail.
Extended RootNear(const PieceCourse& course, const SpanPoint& a, const SpanPoint& b, Extended guess) {
  for (int tries = 0; tries < kMostGuesses; ++tries) {
    Extended lo = guess - Extended(kGuessReachHours);
    Extended hi = guess + Extended(kGuessReachHours);
    if (lo < a.Hours) lo = a.Hours;
    if (hi > b.Hours) hi = b.Hours;
    const Extended flo = course.At(lo);
    const Extended fhi = course.At(hi);
    if (fhi == flo) break;
    const Extended secant = hi - Divide(fhi * (hi - lo), fhi - flo);
    if ((flo > 0) != (fhi > 0)) return secant >= lo && secant <= hi ? secant : (lo + hi) / 2;
    if (!(secant > a.Hours && secant < b.Hours)) break;
    guess = secant;
  }
  return RootBetween(course, a, b);
}

// The time of the sun's extreme altitude within [a, b] by the golden section:
// the highest when `highest`, else the lowest, with its value.
SpanPoint ExtremeBetween(const PieceCourse& course, Extended a, Extended b, bool highest) {
  const auto better = [highest](double x, double y) { return highest ? x > y : x < y; };
  Extended x1 = a + Extended(kGoldenStep) * (b - a);
  Extended x2 = b - Extended(kGoldenStep) * (b - a);
  double f1 = course.At(x1);
  double f2 = course.At(x2);
  for (int step = 0; step < kExtremeSteps && b - a > Extended(kExtremeWidthHours); ++step) {
    if (better(f1, f2)) {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = a + Extended(kGoldenStep) * (b - a);
      f1 = course.At(x1);
    } else {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = b - Extended(kGoldenStep) * (b - a);
      f2 = course.At(x2);
    }
  }
  return better(f1, f2) ? SpanPoint{x1, f1 > 0, f1} : SpanPoint{x2, f2 > 0, f2};
}

// The times of the upper transits (hour angle a whole turn) and the lower ones
// (half a turn) within [from, to]: the hour angle is a straight line in time.
struct TransitTimes {
  std::array<Extended, 2> At{};  // a day of 24 hours holds at most two of a kind
  int Count = 0;
};

struct Transits {
  TransitTimes Upper;
  TransitTimes Lower;
};

Transits TransitsWithin(const HourScan& scan, Extended from, Extended to) {
  Transits transits;
  const Extended rate = Extended(kHourStep) - Extended(scan.DeltaRA) / 24;
  const Extended turnHours = Divide(Extended(kTurn), rate);
  const Extended start = HourAngleAt(scan, from);
  for (const bool upper : {true, false}) {
    const Extended phase = upper ? Extended(0) : Extended(kTurn) / 2;
    const Extended turns = (start - phase) / Extended(kTurn);
    // The first transit's hour angle at or after the start's.
    Extended k = Extended(Trunc(turns));
    if (k < turns) k += 1;
    TransitTimes& times = upper ? transits.Upper : transits.Lower;
    for (Extended at = from + Divide(phase + k * Extended(kTurn) - start, rate);
         at <= to && times.Count < static_cast<int>(times.At.size()); at += turnHours)
      times.At[times.Count++] = at;
  }
  return transits;
}

// The first transit within [a, b]. The pieces come in time order, so a
// transit before one piece's start is before every later one's: `passed`
// counts those and is moved on, and the transits are looked at once a day.
std::optional<Extended> TransitWithin(const TransitTimes& times, int& passed, Extended a, Extended b) {
  while (passed < times.Count && !(times.At[passed] >= a)) ++passed;
  if (passed < times.Count && times.At[passed] <= b) return times.At[passed];
  return std::nullopt;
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
  CourseCrossings found;
  CrossingsWithin(scan, fromHours, toHours, upAtStart, found);
  return found;
}

void CrossingsWithin(const HourScan& scan, double fromHours, double toHours, std::optional<bool> upAtStart,
                     CourseCrossings& result) {
  // A mark's side as the scan found it; its value only where a root is sought.
  const auto markPoint = [&scan](int mark) {
    return SpanPoint{Extended(mark), scan.Marks[mark].Sign > 0, 0, mark};
  };
  const auto hoursPoint = [&scan](Extended hours) {
    const double value = AltitudeAt(scan, hours);
    return SpanPoint{hours, value > 0, value, -1};
  };
  // A mark's value from the scan where it has it, else from the piece's course.
  const auto valued = [&scan](const PieceCourse& course, SpanPoint point) {
    if (point.Mark >= 0) {
      const std::optional<double>& known = scan.Marks[point.Mark].Value;
      const double value = known ? *known : course.At(point.Hours);
      // The side the scan gave the mark, should the evaluation of the value differ from the sign's.
      point.Value = (value > 0) == point.Up ? value : (point.Up ? 0x1p-60 : -0x1p-60);
    }
    return point;
  };
  const Extended from = fromHours;
  const Extended to = toHours;
  // The marks within the span, the first at or after its start.
  int mark = static_cast<int>(Trunc(from));
  if (Extended(mark) < from) ++mark;
  const int lastMark = static_cast<int>(Trunc(to));
  const auto nextPoint = [&] { return mark <= lastMark ? markPoint(mark++) : hoursPoint(to); };

  result.Crossings.clear();
  SpanPoint a = Extended(mark) == from ? nextPoint() : hoursPoint(from);
  if (upAtStart && *upAtStart != a.Up) {
    a.Up = *upAtStart;
    a.Value = a.Up ? 0x1p-60 : -0x1p-60;
  }
  const Transits transits = TransitsWithin(scan, from, to);
  int lowerPassed = 0;
  int upperPassed = 0;
  while (a.Hours < to) {
    // The pieces on to the next mark where the side changes or a transit of
    // the kind that could take the sun across falls hold no crossing: passed
    // by the marks' signs alone.
    const TransitTimes& across = a.Up ? transits.Lower : transits.Upper;
    int& passed = a.Up ? lowerPassed : upperPassed;
    while (passed < across.Count && !(across.At[passed] >= a.Hours)) ++passed;
    int lastPassed = -1;
    while (mark <= lastMark && (scan.Marks[mark].Sign > 0) == a.Up &&
           !(passed < across.Count && across.At[passed] <= Extended(mark)))
      lastPassed = mark++;
    if (lastPassed >= 0) {
      a = markPoint(lastPassed);
      if (!(a.Hours < to)) break;
    }
    SpanPoint b = nextPoint();
    if (a.Up != b.Up) {
      const PieceCourse course(scan, a.Hours);
      a = valued(course, a);
      b = valued(course, b);
      result.Crossings.push_back(CrossingAt(scan, RootNear(course, a, b, ParabolaGuess(course, a, b)), b.Up));
    } else if (const std::optional<Extended> transit =
                   a.Up ? TransitWithin(transits.Lower, lowerPassed, a.Hours, b.Hours)
                        : TransitWithin(transits.Upper, upperPassed, a.Hours, b.Hours)) {
      const double atTransit = AltitudeAt(scan, *transit);
      const bool mayCross = a.Up ? Extended(atTransit) - DeclinationReach(scan) <= 0
                                 : Extended(atTransit) + DeclinationReach(scan) > 0;
      if (mayCross) {
        const PieceCourse course(scan, a.Hours);
        const SpanPoint extreme = ExtremeBetween(course, a.Hours, b.Hours, !a.Up);
        if (extreme.Up != a.Up) {
          a = valued(course, a);
          b = valued(course, b);
          result.Crossings.push_back(CrossingAt(scan, RootBetween(course, a, extreme), extreme.Up));
          result.Crossings.push_back(CrossingAt(scan, RootBetween(course, extreme, b), b.Up));
        }
      }
    }
    a = b;
  }
  result.UpAtEnd = a.Up;
}

}  // namespace engine

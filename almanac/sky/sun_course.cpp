#include "almanac/sky/sun_course.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrel::sky {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kDayInSeconds = 86400;
// The sun's mean rate in hour angle, radians a second.
constexpr double kSolarRate = kTurn / kDayInSeconds;
// Away from the poles the altitude at a transit is within about 0.0004
// degrees (7e-6 in its sine) of the extreme near it, which lies within a few
// minutes; closer to the horizon than this, in the sine, the extreme is sought.
constexpr double kExtremeMargin = 1e-4;
constexpr double kPolarLatitudeDeg = 85;
// How far beyond the span the transits are looked at whose extremes may lie
// within it: away from the poles the extreme lies within three minutes of
// its transit (15 s times the difference of the tangents of the latitude and
// the declination), near them within kExtremeReachSeconds.
constexpr double kTransitMarginSeconds = 600;
// Newton's steps for a transit that is a noon, and for one that only bounds a stretch of the search.
constexpr int kNoonSteps = 2;
constexpr int kBoundSteps = 1;
// How far from a transit its extreme is sought, and the step of the altitude's rate.
constexpr double kExtremeReachSeconds = 6 * 3600;
constexpr double kRateStepSeconds = 10;
constexpr int kMostSteps = 100;
// The secant's first step from the wave's guess, and its steps at most before the bracket's search.
constexpr double kSecantStepSeconds = 30;
constexpr int kMostSecantSteps = 6;

// The altitude's sine less the horizon's.
struct AboveHorizon {
  const SunSky& Sky;
  double HorizonSine;
  double operator()(double t) const { return Sky.AltitudeSine(t) - HorizonSine; }
};

// The transit of hour angle `phase` nearest `guess`, from within a day's
// change of the equation of time (30 s) or a day's share of it: a Newton step
// at the sun's mean rate leaves it within about a second (the rate's error of
// a few percent), a second within 0.03 s.
double TransitNear(const SunSky& sky, double guess, double phase, int steps) {
  double t = guess;
  for (int step = 0; step < steps; ++step) t -= WrappedAngle(sky.HourAngle(t) - phase) / kSolarRate;
  return t;
}

// The first transit of hour angle `phase` at or after `after`.
double TransitAfter(const SunSky& sky, double after, double phase, int steps) {
  const double wait = WrappedAngle(phase - sky.HourAngle(after));
  double t = TransitNear(sky, after + (wait < 0 ? wait + kTurn : wait) / kSolarRate, phase, steps);
  return t < after ? TransitNear(sky, t + kDayInSeconds, phase, steps) : t;
}

// The root of `f` between a and b, where f(a) and f(b) lie on two sides, by the Illinois method.
template <typename F>
double RootBetween(const F& f, double a, double fa, double b, double fb) {
  int lastSide = 0;
  for (int step = 0; step < kMostSteps && b - a > kRootWidthSeconds; ++step) {
    double x = b - fb * (b - a) / (fb - fa);
    if (!(x > a && x < b)) x = (a + b) / 2;
    const double fx = f(x);
    if ((fx > 0) == (fb > 0)) {
      b = x;
      fb = fx;
      if (lastSide == 1) fa /= 2;
      lastSide = 1;
    } else {
      a = x;
      fa = fx;
      if (lastSide == -1) fb /= 2;
      lastSide = -1;
    }
  }
  return (a + b) / 2;
}

// The root of `f` between a and b, where f(a) and f(b) lie on two sides: the
// altitude between two extremes runs nearly as half a cosine wave, whose
// crossing is the first guess; secant steps from it while they stay within
// the bracket and shrink, the Illinois method over the bracket where they do not.
template <typename F>
double RootFromTheWave(const F& f, double a, double fa, double b, double fb) {
  const double middle = (fa + fb) / 2;
  const double half = (fa - fb) / 2;
  const double phase = std::acos(std::clamp(-middle / half, -1.0, 1.0)) / std::numbers::pi;
  double x0 = a + phase * (b - a);
  double f0 = f(x0);
  double x1 = x0 + kSecantStepSeconds;
  double f1 = f(x1);
  for (int step = 0; step < kMostSecantSteps && f1 != f0; ++step) {
    const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
    if (!(x2 > a && x2 < b)) break;
    if (std::abs(x2 - x1) < kRootWidthSeconds) return x2;
    x0 = x1;
    f0 = f1;
    x1 = x2;
    f1 = f(x2);
  }
  return RootBetween(f, a, fa, b, fb);
}

struct Extreme {
  double At = 0;
  double Value = 0;  // above the horizon, in the sine
};

// The sun's extreme of altitude near the transit at `transit`: its highest
// near an upper transit, its lowest near a lower one. False where the
// altitude has no extreme within kExtremeReachSeconds (near a pole, when the
// declination's change outruns the hour angle's).
bool ExtremeNear(const AboveHorizon& f, double transit, bool upper, bool polar, Extreme& extreme) {
  extreme = {transit, f(transit)};
  if (!polar && std::abs(extreme.Value) > kExtremeMargin) return true;
  const auto rate = [&f](double t) { return f(t + kRateStepSeconds) - f(t - kRateStepSeconds); };
  const double a = transit - kExtremeReachSeconds;
  const double b = transit + kExtremeReachSeconds;
  const double ra = rate(a);
  const double rb = rate(b);
  // Rising before the highest and falling after it; the other way round about the lowest.
  if (upper ? !(ra > 0 && rb < 0) : !(ra < 0 && rb > 0)) return false;
  const double at = RootBetween(rate, a, ra, b, rb);
  extreme = {at, f(at)};
  return true;
}

}  // namespace

void CourseWithin(const SunSky& sky, double horizonAltitudeDeg, double from, double to, SkyCourse& course) {
  const AboveHorizon f{sky, std::sin(horizonAltitudeDeg * std::numbers::pi / 180)};
  const bool polar = std::abs(sky.LatitudeDeg()) > kPolarLatitudeDeg;
  course.Crossings.clear();
  course.UpperTransits.clear();
  // The transits from before the span whose extremes may lie within it, upper and lower in turn.
  const double margin = polar ? kExtremeReachSeconds : kTransitMarginSeconds;
  double upper = TransitAfter(sky, from - margin, 0, kNoonSteps);
  double lower = TransitAfter(sky, from - margin, std::numbers::pi, kBoundSteps);
  double a = from;
  double fa = f(from);
  course.UpAtStart = fa > 0;
  const auto crossTo = [&](double b, double fb) {
    if ((fa > 0) != (fb > 0)) {
      const double at = RootFromTheWave(f, a, fa, b, fb);
      course.Crossings.push_back({fb > 0, at, sky.AzimuthAt(at)});
    }
    a = b;
    fa = fb;
  };
  while (std::min(upper, lower) < to + margin) {
    const bool isUpper = upper < lower;
    const double transit = isUpper ? upper : lower;
    if (isUpper) {
      if (transit >= from && transit < to) course.UpperTransits.push_back(transit);
      upper = TransitNear(sky, upper + kDayInSeconds, 0, kNoonSteps);
    } else {
      lower = TransitNear(sky, lower + kDayInSeconds, std::numbers::pi, kBoundSteps);
    }
    Extreme extreme;
    if (ExtremeNear(f, transit, isUpper, polar, extreme) && extreme.At > a && extreme.At < to)
      crossTo(extreme.At, extreme.Value);
  }
  const double fTo = f(to);
  crossTo(to, fTo);
  course.UpAtEnd = fTo > 0;
}

double NextUpperTransit(const SunSky& sky, double after) {
  const double t = TransitAfter(sky, after, 0, kNoonSteps);
  return t > after ? t : TransitNear(sky, t + kDayInSeconds, 0, kNoonSteps);
}

}  // namespace tavrel::sky

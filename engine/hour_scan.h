#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/arithmetic/extended_arithmetic.h"

namespace engine {

// Which way the sun's centre crossed the horizon within an hour.
enum class CrossingKind {
  Rise,
  Set,
  Level,  // the altitude function is exactly zero at one end of the hour; the line has no prefix
};

// The event of one hour, the values its line is formed from (EventLineOf).
struct HorizonCrossing {
  CrossingKind Kind = CrossingKind::Rise;
  std::int32_t Hour = 0;  // hours since the start of the scan, 24 in its last half minute
  std::int32_t Minute = 0;
  double Azimuth = 0;  // degrees from north through east
};

// What the summary line of a day says, if there is one.
enum class DaySummary { None, AlwaysUp, AlwaysDown, NoRise, NoSet };

constexpr int kHoursOfTheScan = 24;
constexpr int kMarksOfTheScan = kHoursOfTheScan + 1;  // mark k: the start of hour k, the end of hour k - 1

// The altitude function at one mark of the scan. Its sign is known from the
// start; its value, which only an hour with a crossing needs, is evaluated the
// first time it is asked for, and is then the one the exact evaluation of
// every mark would have stored.
struct MarkAltitude {
  int Sign = 0;
  std::optional<double> Value;
};

// The sun's place at a mark, radians.
struct SunPlace {
  double RA = 0;
  double Dec = 0;
};

// Where a mark's altitude function is evaluated: the sun's declination and its hour angle, radians.
struct MarkPoint {
  double Dec = 0;
  double HourAngle = 0;
};

// The record of the scan; angles in radians. The altitude function of a
// moment is SinLat sin(dec) + CosLat cos(dec) cos(hourAngle) - HorizonCos:
// positive while the sun's centre is above the horizon of the run's zenith
// distance. Over the 24 hours the sun moves on linearly from its place at the
// start by DeltaRA and DeltaDec, and the sidereal angle by the hour step an hour.
struct HourScan {
  double SinLat = 0;
  double CosLat = 0;
  double HorizonCos = 0;
  double SiderealAngle = 0;  // at the start of the scan
  double RAStart = 0;        // sun at the start of the scan
  double DecStart = 0;
  double DeltaRA = 0;  // and its change over the 24 hours
  double DeltaDec = 0;
  std::array<MarkAltitude, kMarksOfTheScan> Marks;  // hour k runs from mark k to mark k + 1
  double RiseSeen = 0;                              // 0 or 1
  double SetSeen = 0;
  std::string EventLine;  // the event of the current hour, empty if none
  HorizonCrossing Event;  // the same as a value, while EventLine is not empty
};

// The sun at a mark, as the scan stores it.
SunPlace SunAtMark(const HourScan& scan, int mark);

// A mark's declination and hour angle, as the scan stores them: the hour
// angle at the end of the hour before it, or at the start of the scan.
MarkPoint PointAt(const HourScan& scan, int mark);

// The altitude function at a point, evaluated exactly and stored.
double StoredAltitude(const HourScan& scan, MarkPoint point);

// Every mark's sign: from the cheap sign test where that tells it, unless
// `exactAtEveryMark` asks for the full evaluation, and from the mark's value elsewhere.
void FindMarkSigns(HourScan& scan, bool exactAtEveryMark);

// Degrees from north through east of the sun at hour angle h7 (radians), with
// the sine and cosine of its declination, as an event's line gives it.
double Azimuth(const HourScan& scan, const platform::SinCosPair& ofDeclination, double h7);

// Whether the altitude function has different signs at the two ends of hour
// `hour`: only such an hour can hold a crossing.
inline bool SignChangesWithin(const HourScan& scan, int hour) {
  return scan.Marks[hour].Sign != scan.Marks[hour + 1].Sign;
}

// Looks for a crossing of the horizon within hour `hour` (0 to 23) of the
// scan: by the signs at both ends of the hour, then, only where they differ,
// by a parabola through the start, middle and end. Finds the event's values
// (scan.Event) and forms its line from them (scan.EventLine).
void PossibleEvents(HourScan& scan, int hour);

// The summary after the last hour: by the flags, or by the last mark when nothing was found.
DaySummary SummaryOf(const HourScan& scan);

// The summary line's text, empty for DaySummary::None.
std::string_view SummaryText(DaySummary summary);

// Appends the day's summary line, if the sun did not rise or did not set.
void OutInform(const HourScan& scan, std::vector<std::string>& list);

}  // namespace engine

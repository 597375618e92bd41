#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The altitude function at one mark of the scan. Its sign is known from the
// start; its value, which only an hour with a crossing needs, is evaluated the
// first time it is asked for (AltitudeValue), and is then the one the exact
// evaluation of every mark would have stored.
struct MarkAltitude {
  double Dec = 0;
  double HourAngle = 0;
  int Sign = 0;
  std::optional<double> Value;
};

// The per-hour record of the scan; angles in radians. The altitude function
// of a moment is SinLat sin(dec) + CosLat cos(dec) cos(hourAngle) - HorizonCos:
// positive while the sun's centre is above the horizon of the run's zenith distance.
struct HourScan {
  double SinLat = 0;
  double CosLat = 0;
  double HorizonCos = 0;
  double SiderealAngle = 0;  // at the start of the scan
  double RA0 = 0;            // sun at the start of the current hour
  double Dec0 = 0;
  double RA2 = 0;  // sun at the end of the current hour
  double Dec2 = 0;
  MarkAltitude Alt0;    // altitude function at the start of the hour
  MarkAltitude Alt2;    // and at its end
  double RiseSeen = 0;  // 0 or 1
  double SetSeen = 0;
  bool ExactAtEveryMark = false;  // evaluate every mark's altitude, not only its sign where that is clear
  std::string EventLine;          // the event of the current hour, empty if none
  HorizonCrossing Event;          // the same as a value, while EventLine is not empty
};

// The altitude function at a mark: its sign, and its value where the sign is not clear without it.
MarkAltitude AltitudeAt(const HourScan& scan, double dec, double hourAngle);

// The stored value of a mark's altitude function, evaluated exactly if it is not yet.
double AltitudeValue(const HourScan& scan, MarkAltitude& mark);

// Looks for a crossing of the horizon within hour `hour` (0 to 23) of the
// scan: by the signs at both ends of the hour, then by a parabola through the
// start, middle and end. Finds the event's values (scan.Event) and forms its
// line from them (scan.EventLine).
void PossibleEvents(HourScan& scan, int hour);

// The summary after the last hour: by the flags, or by Alt2 when nothing was found.
DaySummary SummaryOf(const HourScan& scan);

// The summary line's text, empty for DaySummary::None.
std::string_view SummaryText(DaySummary summary);

// Appends the day's summary line, if the sun did not rise or did not set.
void OutInform(const HourScan& scan, std::vector<std::string>& list);

}  // namespace engine

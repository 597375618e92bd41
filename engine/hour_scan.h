#pragma once

#include <string>
#include <vector>

namespace engine {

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
  double Alt0 = 0;      // altitude function at the start of the hour
  double Alt2 = 0;      // and at its end
  double RiseSeen = 0;  // 0 or 1
  double SetSeen = 0;
  std::string EventLine;  // the event of the current hour, empty if none
};

// Looks for a crossing of the horizon within hour `hour` (0 to 23) of the
// scan: by the signs at both ends of the hour, then by a parabola through the
// start, middle and end. Writes the event's line into scan.EventLine.
void PossibleEvents(HourScan& scan, int hour);

// Appends the day's summary line, if the sun did not rise or did not set.
void OutInform(const HourScan& scan, std::vector<std::string>& list);

}  // namespace engine

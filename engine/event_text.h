#pragma once

#include <cstdint>
#include <string>

#include "engine/hour_scan.h"

namespace engine {

// The line of an event as the list shows it, "Восход солнца в  6:31, азимут 88.2":
// the prefix of its kind (none for a Level crossing), the hour and the minute
// each right-aligned in two characters, and the azimuth.
std::string EventLineOf(const HorizonCrossing& event);
// The same line appended to `line`, whose room a caller may reuse.
void AppendEventLine(std::string& line, const HorizonCrossing& event);

// Azimuth in degrees with one decimal, to the nearest tenth with halves going
// up on the double's exact value, right-aligned in 4 characters; the point
// is always ".". Azimuths lie in [0, 360], far inside what this can write;
// from about 9.2e17 degrees on it is a platform::FloatFault.
std::string AzimuthText(double degrees);

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>

#include "engine/hour_scan.h"

namespace tavrel {

// The names and number texts that the CSV table and the JSON give an almanac day's values.
// A table forms these for every event of thousands of days, so the Append forms
// write into the day's text in place.

// rise, set; dawn, dusk for the ends of twilight; crossing for an event that starts or ends on the horizon.
const char* EventKindName(engine::CrossingKind kind, bool twilight);

// always_up, always_down, no_rise, no_set; empty for none.
const char* SummaryName(engine::DaySummary summary);

// The azimuth rounded to the tenth as its line shows it, without the padding.
std::string AzimuthDecimal(double degrees);
void AppendAzimuthDecimal(std::string& text, double degrees);

// Two digits with a leading zero, wider when needed; a negative value as it is.
std::string TwoDigits(std::int32_t value);
void AppendTwoDigits(std::string& text, std::int32_t value);

// YEAR-MM-DD of the values as they are, even a day past the month's end; a
// year outside 0 to 9999 as a plain number.
void AppendDate(std::string& text, std::int32_t year, std::int32_t month, std::int32_t day);

// kind,HH:MM,azimuth: the CSV fields of an event.
void AppendEventCsvFields(std::string& text, const engine::HorizonCrossing& event, bool twilight);

// "kind":…,"hour":…,"minute":…,"azimuth":…: the JSON members of an event, without the braces.
void AppendEventJsonMembers(std::string& text, const engine::HorizonCrossing& event, bool twilight);

// The summary's name as a JSON string, or null.
std::string SummaryJson(engine::DaySummary summary);

}  // namespace tavrel

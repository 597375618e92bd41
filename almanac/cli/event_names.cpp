/*
 * Turns crossings and day summaries into the words and fields of the csv and json output.
 * EventCsvFields and EventJsonMembers share the kind name and the azimuth text, so both forms
 * agree on them; they differ in how hours and minutes are padded.
 */
#include "almanac/cli/event_names.h"

#include "engine/event_text.h"

namespace tavrel {

const char* EventKindName(engine::CrossingKind kind, bool twilight) {
  switch (kind) {
    case engine::CrossingKind::Rise:
      return twilight ? "dawn" : "rise";
    case engine::CrossingKind::Set:
      return twilight ? "dusk" : "set";
    case engine::CrossingKind::Level:
      break;
  }
  return "crossing";
}

const char* SummaryName(engine::DaySummary summary) {
  switch (summary) {
    case engine::DaySummary::AlwaysUp:
      return "always_up";
    case engine::DaySummary::AlwaysDown:
      return "always_down";
    case engine::DaySummary::NoRise:
      return "no_rise";
    case engine::DaySummary::NoSet:
      return "no_set";
    case engine::DaySummary::None:
      break;
  }
  return "";
}

std::string AzimuthDecimal(double degrees) {
  const std::string text = engine::AzimuthText(degrees);
  // Cuts leading blanks. The text must hold some other character, since substr throws when
  // find_first_not_of returns npos.
  return text.substr(text.find_first_not_of(' '));
}

std::string TwoDigits(std::int32_t value) {
  std::string text = std::to_string(value);
  if (value >= 0 && value < 10) text.insert(0, 1, '0');
  return text;
}

std::string DateText(std::int32_t year, std::int32_t month, std::int32_t day) {
  std::string text = std::to_string(year);
  // The range test also keeps 4 - text.size() from wrapping: 987 gives 0987, while 12345 and -5
  // stay as they are.
  if (year >= 0 && year <= 9999) text.insert(0, 4 - text.size(), '0');
  return text + "-" + TwoDigits(month) + "-" + TwoDigits(day);
}

std::string EventCsvFields(const engine::HorizonCrossing& event, bool twilight) {
  // The parentheses make the first + join a std::string, as two C strings cannot be added.
  return EventKindName(event.Kind, twilight) + ("," + TwoDigits(event.Hour)) + ":" + TwoDigits(event.Minute) +
         "," + AzimuthDecimal(event.Azimuth);
}

// Hour and minute stay unpadded, since JSON allows no leading zero in a number; the enclosing
// braces are left to the caller.
std::string EventJsonMembers(const engine::HorizonCrossing& event, bool twilight) {
  // The azimuth's decimal is what JSON writes for the double nearest to it.
  return std::string("\"kind\":\"") + EventKindName(event.Kind, twilight) +
         "\",\"hour\":" + std::to_string(event.Hour) + ",\"minute\":" + std::to_string(event.Minute) +
         ",\"azimuth\":" + AzimuthDecimal(event.Azimuth);
}

std::string SummaryJson(engine::DaySummary summary) {
  if (summary == engine::DaySummary::None) return "null";
  return std::string("\"") + SummaryName(summary) + "\"";
}

}  // namespace tavrel

/*
 * Turns engine values into the text of CSV and JSON events. The Append functions hold the
 * formatting rules and add to the caller's string, while AzimuthDecimal and TwoDigits wrap them to
 * return a new one. Both event writers take the kind and azimuth from the same helpers, so the two
 * formats agree on them.
 */
#include "almanac/text/event_names.h"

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
  std::string text;
  AppendAzimuthDecimal(text, degrees);
  return text;
}

void AppendAzimuthDecimal(std::string& text, double degrees) {
  const std::string padded = engine::AzimuthText(degrees);
  // Copies from the first character that is not a space to the end; a text of spaces alone would
  // make append throw std::out_of_range.
  text.append(padded, padded.find_first_not_of(' '));
}

std::string TwoDigits(std::int32_t value) {
  std::string text;
  AppendTwoDigits(text, value);
  return text;
}

void AppendTwoDigits(std::string& text, std::int32_t value) {
  // The digit arithmetic below holds only for 0 to 99, so 100 or -5 goes through to_string.
  if (value < 0 || value > 99) {
    text += std::to_string(value);
    return;
  }
  text += static_cast<char>('0' + value / 10);
  text += static_cast<char>('0' + value % 10);
}

void AppendDate(std::string& text, std::int32_t year, std::int32_t month, std::int32_t day) {
  const std::string digits = std::to_string(year);
  // Year 800 becomes "0800". Without the upper bound, 4 minus the five digits of 10000 would wrap
  // round to a huge count.
  if (year >= 0 && year <= 9999) text.append(4 - digits.size(), '0');
  text += digits;
  text += '-';
  AppendTwoDigits(text, month);
  text += '-';
  AppendTwoDigits(text, day);
}

void AppendEventCsvFields(std::string& text, const engine::HorizonCrossing& event, bool twilight) {
  text += EventKindName(event.Kind, twilight);
  text += ',';
  AppendTwoDigits(text, event.Hour);
  text += ':';
  AppendTwoDigits(text, event.Minute);
  text += ',';
  AppendAzimuthDecimal(text, event.Azimuth);
}

void AppendEventJsonMembers(std::string& text, const engine::HorizonCrossing& event, bool twilight) {
  text += "\"kind\":\"";
  text += EventKindName(event.Kind, twilight);
  text += "\",\"hour\":";
  // JSON allows no leading zeros in numbers, so hour and minute are not padded as in the CSV.
  text += std::to_string(event.Hour);
  text += ",\"minute\":";
  text += std::to_string(event.Minute);
  // The azimuth's decimal is what JSON writes for the double nearest to it.
  text += ",\"azimuth\":";
  AppendAzimuthDecimal(text, event.Azimuth);
}

std::string SummaryJson(engine::DaySummary summary) {
  // Tested first because SummaryName gives "" for None, which would come out as an empty JSON
  // string.
  if (summary == engine::DaySummary::None) return "null";
  return std::string("\"") + SummaryName(summary) + "\"";
}

}  // namespace tavrel

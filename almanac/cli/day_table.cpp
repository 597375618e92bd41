#include "day_table.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "event_text.h"

namespace tavrel {
namespace {

// Two digits with a leading zero, wider when needed; a negative value as it is.
std::string TwoDigits(std::int32_t value) {
  std::string text = std::to_string(value);
  if (value >= 0 && value < 10) text.insert(0, 1, '0');
  return text;
}

// YEAR-MM-DD of the values as they are, even a day past the month's end; a
// year outside 0 to 9999 as a plain number.
std::string DateText(const AlmanacDay& day) {
  std::string year = std::to_string(day.Year);
  if (day.Year >= 0 && day.Year <= 9999) year.insert(0, 4 - year.size(), '0');
  return year + "-" + TwoDigits(day.Month) + "-" + TwoDigits(day.Day);
}

const char* KindName(engine::CrossingKind kind, bool twilight) {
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

// The azimuth rounded to the tenth as its line shows it, without the padding.
std::string AzimuthDecimal(double degrees) {
  const std::string text = engine::AzimuthText(degrees);
  return text.substr(text.find_first_not_of(' '));
}

// The same as a number: the double nearest to that decimal, which JSON writes back as the decimal.
double AzimuthNumber(double degrees) {
  const std::string text = AzimuthDecimal(degrees);
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

std::vector<std::string> TextLines(const AlmanacDay& day) {
  std::vector<std::string> lines = {day.Header};
  for (const engine::HorizonCrossing& event : day.Events.Crossings)
    lines.push_back(engine::EventLineOf(event));
  if (!day.Complete) return lines;
  if (day.Events.Summary != engine::DaySummary::None)
    lines.emplace_back(engine::SummaryText(day.Events.Summary));
  lines.emplace_back();
  return lines;
}

std::string CsvHeaderRow() { return "date,latitude,longitude,zone,event,time,azimuth\n"; }

std::string CsvRows(const AlmanacDay& day) {
  const std::string place = DateText(day) + "," + std::to_string(day.Latitude) + "," +
                            std::to_string(day.Longitude) + "," + std::to_string(day.Zone) + ",";
  std::string rows;
  for (const engine::HorizonCrossing& event : day.Events.Crossings) {
    rows += place + KindName(event.Kind, day.Twilight) + "," + TwoDigits(event.Hour) + ":" +
            TwoDigits(event.Minute) + "," + AzimuthDecimal(event.Azimuth) + "\n";
  }
  if (day.Events.Summary != engine::DaySummary::None)
    rows += place + SummaryName(day.Events.Summary) + ",,\n";
  return rows;
}

std::string JsonDay(const AlmanacDay& day) {
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  for (const engine::HorizonCrossing& event : day.Events.Crossings) {
    events.push_back({{"kind", KindName(event.Kind, day.Twilight)},
                      {"hour", event.Hour},
                      {"minute", event.Minute},
                      {"azimuth", AzimuthNumber(event.Azimuth)}});
  }
  nlohmann::ordered_json summary;
  if (day.Events.Summary != engine::DaySummary::None) summary = SummaryName(day.Events.Summary);
  const nlohmann::ordered_json object = {
      {"date", DateText(day)},         {"latitude", day.Latitude},
      {"longitude", day.Longitude},    {"zone", day.Zone},
      {"zenith", day.ZenithDegrees},   {"events", std::move(events)},
      {"summary", std::move(summary)},
  };
  return object.dump();
}

}  // namespace tavrel

#include "almanac/output/place_table.h"

#include "almanac/text/clock_text.h"
#include "almanac/text/event_names.h"
#include "platform/text/csv_text.h"
#include "platform/text/json_text.h"

namespace tavrel {
namespace {

void AppendIsoDate(std::string& text, const date::year_month_day& day) {
  AppendDate(text, static_cast<int>(day.year()),
             static_cast<std::int32_t>(static_cast<unsigned>(day.month())),
             static_cast<std::int32_t>(static_cast<unsigned>(day.day())));
}

}  // namespace

std::string LocalTimeText(const ClockInstant& at) {
  std::string text;
  AppendLocalTime(text, at);
  return text;
}

void AppendLocalTime(std::string& text, const ClockInstant& at) {
  // To the nearest minute of the clock, so that an instant of the last half minute reads as the next
  // midnight.
  const auto local =
      std::chrono::floor<std::chrono::minutes>(at.Instant + at.Offset + std::chrono::seconds(30));
  const auto midnight = std::chrono::floor<date::days>(local);
  const auto minutes = static_cast<std::int32_t>((local - midnight).count());
  AppendIsoDate(text, date::year_month_day{midnight});
  text += 'T';
  AppendTwoDigits(text, minutes / 60);
  text += ':';
  AppendTwoDigits(text, minutes % 60);
  text += UtcOffsetText(at.Offset);
}

std::string PlaceCsvHeaderRow() {
  return "date,latitude,longitude,zone,event,time,azimuth,local_time,noon,day_length,place\n";
}

std::string PlaceCsvRows(const PlaceDay& day, const PlaceColumns& columns) {
  std::string place;
  AppendIsoDate(place, day.Date);
  for (const std::string* column : {&columns.LatitudeText, &columns.LongitudeText}) {
    place += ',';
    place += *column;
  }
  place += ',';
  platform::AppendCsvField(place, columns.ZoneText);
  place += ',';
  std::string dayValues = ",";
  if (day.Noon) AppendLocalTime(dayValues, *day.Noon);
  dayValues += ',';
  if (day.DayLengthMinutes) dayValues += std::to_string(*day.DayLengthMinutes);
  dayValues += ',';
  platform::AppendCsvField(dayValues, columns.PlaceSource);
  dayValues += '\n';
  std::string rows;
  rows.reserve(3 * 128);
  for (const PlaceEvent& event : day.Events) {
    rows += place;
    AppendEventCsvFields(rows, event.Crossing, columns.Twilight);
    rows += ',';
    AppendLocalTime(rows, event.At);
    rows += dayValues;
  }
  if (day.Summary != engine::DaySummary::None) {
    rows += place;
    rows += SummaryName(day.Summary);
    rows += ",,,";
    rows += dayValues;
  }
  return rows;
}

std::string PlaceJsonDay(const PlaceDay& day, const PlaceColumns& columns) {
  std::string object = "{\"date\":\"";
  object.reserve(512);
  AppendIsoDate(object, day.Date);
  for (const std::string_view part :
       {std::string_view("\",\"latitude\":"), std::string_view(columns.LatitudeText),
        std::string_view(",\"longitude\":"), std::string_view(columns.LongitudeText),
        std::string_view(",\"zone\":")}) {
    object += part;
  }
  platform::AppendJsonString(object, columns.ZoneText);
  object += ",\"place\":";
  platform::AppendJsonString(object, columns.PlaceSource);
  object += ",\"zenith\":";
  object += columns.ZenithText;
  object += ",\"events\":[";
  for (const PlaceEvent& event : day.Events) {
    if (object.back() == '}') object += ',';
    object += '{';
    AppendEventJsonMembers(object, event.Crossing, columns.Twilight);
    object += ",\"time\":\"";
    AppendLocalTime(object, event.At);
    object += "\"}";
  }
  object += "],\"summary\":";
  object += SummaryJson(day.Summary);
  if (day.Summary != engine::DaySummary::None) {
    // The dates of the crossings around the stretch the day is in: a polar day's last rising and next
    // setting.
    for (const auto& [key, bound] : {std::pair{",\"stretch_began\":", &day.StretchBegan},
                                     std::pair{",\"stretch_ends\":", &day.StretchEnds}}) {
      object += key;
      if (*bound) {
        object += '"';
        AppendIsoDate(object, **bound);
        object += '"';
      } else {
        object += "null";
      }
    }
  }
  object += ",\"noon\":";
  if (day.Noon) {
    object += '"';
    AppendLocalTime(object, *day.Noon);
    object += '"';
  } else {
    object += "null";
  }
  object += ",\"day_length\":";
  object += day.DayLengthMinutes ? std::to_string(*day.DayLengthMinutes) : std::string("null");
  object += '}';
  return object;
}

}  // namespace tavrel

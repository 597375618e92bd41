/*
 * Writes a place's day as csv rows or as one json object by appending to a single string. Both
 * views take their events from EventsInOrder, so they list them in the same order, and both show
 * instants through AppendLocalTime. The csv builds the parts shared by a day's rows once and
 * repeats them around each event or summary. The merged events are pointers into the day, which
 * must outlive the list.
 */
#include "almanac/output/place_table.h"

#include <algorithm>

#include "almanac/output/skipped_date.h"
#include "almanac/text/clock_text.h"
#include "almanac/text/event_names.h"
#include "almanac/text/number_text.h"
#include "platform/text/csv_text.h"
#include "platform/text/json_text.h"

namespace tavrel {
namespace {

void AppendIsoDate(std::string& text, const date::year_month_day& day) {
  AppendDate(text, static_cast<int>(day.year()),
             static_cast<std::int32_t>(static_cast<unsigned>(day.month())),
             static_cast<std::int32_t>(static_cast<unsigned>(day.day())));
}

// The date's second upper transit, where the transit falls near its midnight.
std::optional<ClockInstant> SecondNoon(const PlaceHorizonsDay& day) {
  if (day.Noons.size() < 2) return std::nullopt;
  return day.Noons[1];
}

}  // namespace

std::string LocalTimeText(const ClockInstant& at) {
  std::string text;
  AppendLocalTime(text, at);
  return text;
}

// Date and time come from the same rounded value, so they cannot disagree. At an offset of three
// hours 20:59:40 UTC is 23:59:40 local; 30 seconds more make 00:00:10, and the text shows 00:00 of
// the next date.
void AppendLocalTime(std::string& text, const ClockInstant& at) {
  // To the nearest minute of the clock, so that an instant of the last half minute reads as the next
  // midnight.
  const auto local =
      std::chrono::floor<std::chrono::minutes>(at.Instant + at.Offset + std::chrono::seconds(30));
  // floor rounds down before 1970 too, where a truncating cast would round up, so the minutes stay
  // within 0 to 1439.
  const auto midnight = std::chrono::floor<date::days>(local);
  const auto minutes = static_cast<std::int32_t>((local - midnight).count());
  AppendIsoDate(text, date::year_month_day{midnight});
  text += 'T';
  AppendTwoDigits(text, minutes / 60);
  text += ':';
  AppendTwoDigits(text, minutes % 60);
  text += UtcOffsetText(at.Offset);
}

// Replaces what the caller's vector held.
void EventsInOrder(const PlaceHorizonsDay& day, std::vector<HorizonEvent>& events) {
  events.clear();
  for (const HorizonDay& horizon : day.Horizons) {
    for (const PlaceEvent& event : horizon.Day.Events) events.push_back({&horizon, &event});
  }
  // A horizon's own events are in order already.
  if (day.Horizons.size() == 1) return;
  // Sorts by the instant and not by the local time shown, so the order holds when the clock is set
  // back. Being stable, it leaves simultaneous events in the order of day.Horizons.
  std::stable_sort(events.begin(), events.end(), [](const HorizonEvent& a, const HorizonEvent& b) {
    return a.Event->At.Instant < b.Event->At.Instant;
  });
}

std::string PlaceCsvHeaderRow() {
  // Fifteen names, in the order in which PlaceCsvRows joins its pieces; a column added here needs
  // its place there too.
  return "date,latitude,longitude,zone,event,time,azimuth,local_time,noon,noon_2,day_length,horizon,"
         "horizon_length,elevation,place\n";
}

std::string PlaceCsvRows(const PlaceHorizonsDay& day, const PlaceColumns& columns) {
  std::string place;
  AppendIsoDate(place, day.Date);
  for (const std::string* column : {&columns.LatitudeText, &columns.LongitudeText}) {
    place += ',';
    place += *column;
  }
  place += ',';
  platform::AppendCsvField(place, columns.ZoneText);
  place += ',';
  // Opens with the comma that ends local_time and closes with the one before horizon. The commas
  // are written even where a value is absent, so an empty noon_2 does not shift the columns after
  // it.
  std::string dayValues = ",";
  if (day.Noon) AppendLocalTime(dayValues, *day.Noon);
  dayValues += ',';
  if (const auto second = SecondNoon(day)) AppendLocalTime(dayValues, *second);
  dayValues += ',';
  if (day.DayLengthMinutes) dayValues += std::to_string(*day.DayLengthMinutes);
  dayValues += ',';
  std::string placeValues = ",";
  placeValues += columns.ElevationText;
  placeValues += ',';
  platform::AppendCsvField(placeValues, columns.PlaceSource);
  placeValues += '\n';
  // The day's columns, the horizon's own, then the place's end each row.
  const auto appendEnd = [&](std::string& rows, const HorizonDay* horizon) {
    rows += dayValues;
    if (horizon) {
      rows += horizon->Of->Name;
      rows += ',';
      if (horizon->Day.DayLengthMinutes) rows += std::to_string(*horizon->Day.DayLengthMinutes);
    } else {
      rows += ',';
    }
    rows += placeValues;
  };
  std::string rows;
  rows.reserve(3 * 160);
  // A skipped date gives exactly one row, whatever its horizons hold.
  if (day.Skipped) {
    rows += place;
    rows += kSkippedName;
    // Three commas leave time and azimuth empty and start local_time, which the leading comma of
    // dayValues then ends, empty as well.
    rows += ",,,";
    appendEnd(rows, nullptr);
    return rows;
  }
  std::vector<HorizonEvent> events;
  EventsInOrder(day, events);
  for (const HorizonEvent& event : events) {
    rows += place;
    AppendEventCsvFields(rows, event.Event->Crossing, !event.Of->Of->Sun);
    rows += ',';
    AppendLocalTime(rows, event.Event->At);
    appendEnd(rows, event.Of);
  }
  for (const HorizonDay& horizon : day.Horizons) {
    // Summaries are per horizon, so a day can have the events of one horizon and, after them, the
    // summary row of another.
    if (horizon.Day.Summary == engine::DaySummary::None) continue;
    rows += place;
    rows += SummaryName(horizon.Day.Summary);
    rows += ",,,";
    appendEnd(rows, &horizon);
  }
  return rows;
}

namespace {

void AppendJsonDate(std::string& object, const std::optional<date::year_month_day>& day) {
  if (!day) {
    object += "null";
    return;
  }
  object += '"';
  AppendIsoDate(object, *day);
  object += '"';
}

void AppendJsonTime(std::string& object, const std::optional<ClockInstant>& at) {
  if (!at) {
    object += "null";
    return;
  }
  object += '"';
  AppendLocalTime(object, *at);
  object += '"';
}

std::string JsonNumber(double value) { return ShortestText(value); }

// The summary of a horizon's day, and on a day without a rising or a setting
// the dates of the crossings around the stretch it is in: a polar day's last
// rising and next setting.
void AppendSummaryMembers(std::string& object, const PlaceDay& day) {
  object += ",\"summary\":";
  // Goes in as it is, so SummaryJson must return a complete JSON value, with its own quotes if it
  // is a string.
  object += SummaryJson(day.Summary);
  // With no summary the two stretch members are left out altogether; with one, a date that is not
  // known is written as null.
  if (day.Summary == engine::DaySummary::None) return;
  object += ",\"stretch_began\":";
  AppendJsonDate(object, day.StretchBegan);
  object += ",\"stretch_ends\":";
  AppendJsonDate(object, day.StretchEnds);
}

}  // namespace

std::string PlaceJsonDay(const PlaceHorizonsDay& day, const PlaceColumns& columns) {
  std::string object = "{\"date\":\"";
  object.reserve(640);
  AppendIsoDate(object, day.Date);
  // Latitude, longitude and, further down, elevation are copied without quotes or checks, so the
  // column texts must already be valid JSON numbers: "55.75" is one, "+55.75" or an empty text is
  // not.
  for (const std::string_view part :
       {std::string_view("\",\"latitude\":"), std::string_view(columns.LatitudeText),
        std::string_view(",\"longitude\":"), std::string_view(columns.LongitudeText),
        std::string_view(",\"zone\":")}) {
    object += part;
  }
  platform::AppendJsonString(object, columns.ZoneText);
  object += ",\"place\":";
  platform::AppendJsonString(object, columns.PlaceSource);
  object += ",\"elevation\":";
  object += columns.ElevationText;
  // The first horizon's zenith and summary where a day had one horizon alone, each horizon's in "horizons".
  const HorizonDay& first = day.Horizons.front();
  object += ",\"zenith\":";
  object += JsonNumber(first.Of->ZenithDegrees);
  object += ",\"events\":[";
  std::vector<HorizonEvent> events;
  EventsInOrder(day, events);
  for (const HorizonEvent& event : events) {
    // The text ends in '[' before the first object and in '}' after each one, so the last
    // character tells whether a comma is due.
    if (object.back() == '}') object += ',';
    object += '{';
    AppendEventJsonMembers(object, event.Event->Crossing, !event.Of->Of->Sun);
    object += ",\"time\":\"";
    AppendLocalTime(object, event.Event->At);
    object += "\",\"horizon\":";
    platform::AppendJsonString(object, event.Of->Of->Name);
    object += '}';
  }
  object += ']';
  AppendSummaryMembers(object, first.Day);
  object += ",\"horizons\":[";
  for (const HorizonDay& horizon : day.Horizons) {
    if (object.back() == '}') object += ',';
    object += "{\"horizon\":";
    platform::AppendJsonString(object, horizon.Of->Name);
    object += ",\"zenith\":";
    object += JsonNumber(horizon.Of->ZenithDegrees);
    AppendSummaryMembers(object, horizon.Day);
    object += ",\"horizon_length\":";
    object +=
        horizon.Day.DayLengthMinutes ? std::to_string(*horizon.Day.DayLengthMinutes) : std::string("null");
    object += '}';
  }
  object += "],\"noon\":";
  AppendJsonTime(object, day.Noon);
  object += ",\"noon_2\":";
  AppendJsonTime(object, SecondNoon(day));
  object += ",\"day_length\":";
  // The day's own length; each horizon's is in its horizon_length.
  object += day.DayLengthMinutes ? std::to_string(*day.DayLengthMinutes) : std::string("null");
  object += ",\"skipped\":";
  object += day.Skipped ? "true" : "false";
  object += '}';
  // No line end is added: DayOutput writes the separators between objects.
  return object;
}

}  // namespace tavrel

/*
 * Renders computed days as CSV rows and as JSON objects, with the same local times in both. CSV
 * repeats the place and the day's values on each row, while JSON states them once around the list
 * of events. A missing noon or day length is an empty field in CSV and null in JSON. The functions
 * only return text and share no state.
 */
#include "almanac/cli/place_table.h"

#include "almanac/cli/event_names.h"

namespace tavrel {
namespace {

constexpr const char* kFromZoneTable = "zone1970.tab";
constexpr const char* kGiven = "given";

std::string IsoDate(const date::year_month_day& day) {
  return DateText(static_cast<int>(day.year()), static_cast<std::int32_t>(static_cast<unsigned>(day.month())),
                  static_cast<std::int32_t>(static_cast<unsigned>(day.day())));
}

std::string OptionalText(const std::optional<ClockInstant>& at) { return at ? LocalTimeText(*at) : ""; }

// Empty, not 0, when the day has no length to give.
std::string DayLengthText(const PlaceDay& day) {
  return day.DayLengthMinutes ? std::to_string(*day.DayLengthMinutes) : "";
}

}  // namespace

std::string LocalTimeText(const ClockInstant& at) {
  // The date is taken after the shift, so it is the local one: 22:30 UTC at +03:00 becomes 01:30
  // of the next day.
  const auto local = at.Instant + at.Offset;
  const auto midnight = std::chrono::floor<date::days>(local);
  // Seconds are dropped, not rounded. Counted from the local midnight, the value stays within 0 to
  // 1439, so each place below is a single digit.
  const auto minutes = std::chrono::floor<std::chrono::minutes>(local - midnight).count();
  // Written into place: this text is formed for every event of a table.
  char clock[7] = {'T', '0', '0', ':', '0', '0', '\0'};
  // For 815 minutes: 815 / 600 is 1, 13 % 10 is 3, 35 / 10 is 3 and 815 % 10 is 5, which gives
  // 13:35. The last digit needs no % 60, as 60 is a multiple of 10.
  clock[1] = static_cast<char>('0' + minutes / 600);
  clock[2] = static_cast<char>('0' + minutes / 60 % 10);
  clock[4] = static_cast<char>('0' + minutes % 60 / 10);
  clock[5] = static_cast<char>('0' + minutes % 10);
  std::string text = IsoDate(date::year_month_day{midnight});
  text += clock;
  text += UtcOffsetText(at.Offset);
  return text;
}

std::string PlaceCsvHeaderRow() {
  return "date,latitude,longitude,zone,event,time,azimuth,local_time,noon,day_length,place\n";
}

std::string PlaceCsvRows(const PlaceDay& day, const PlaceColumns& columns) {
  // The first four columns, the same for all rows of the day; dayValues holds the last ones and
  // brings its own leading comma and line end.
  const std::string place = IsoDate(day.Date) + "," + columns.LatitudeText + "," + columns.LongitudeText +
                            "," + columns.ZoneText + ",";
  const std::string dayValues = "," + OptionalText(day.Noon) + "," + DayLengthText(day) + "," +
                                (columns.FromZoneTable ? kFromZoneTable : kGiven) + "\n";
  std::string rows;
  for (const PlaceEvent& event : day.Events) {
    rows +=
        place + EventCsvFields(event.Crossing, columns.Twilight) + "," + LocalTimeText(event.At) + dayValues;
  }
  // The summary stands in the event column; its three commas leave time, azimuth and local_time
  // empty, and the comma of dayValues then leads to noon. A day with neither events nor a summary
  // yields no row.
  if (day.Summary != engine::DaySummary::None) rows += place + SummaryName(day.Summary) + ",,," + dayValues;
  return rows;
}

// The coordinates and the zenith are written without quotes, so their texts must be valid JSON
// numbers.
std::string PlaceJsonDay(const PlaceDay& day, const PlaceColumns& columns) {
  const std::string date = IsoDate(day.Date);
  std::string object;
  object.reserve(512);
  for (const std::string_view part :
       {std::string_view("{\"date\":\""), std::string_view(date), std::string_view("\",\"latitude\":"),
        std::string_view(columns.LatitudeText), std::string_view(",\"longitude\":"),
        std::string_view(columns.LongitudeText), std::string_view(",\"zone\":\""),
        std::string_view(columns.ZoneText), std::string_view("\",\"place\":\""),
        std::string_view(columns.FromZoneTable ? kFromZoneTable : kGiven), std::string_view("\",\"zenith\":"),
        std::string_view(columns.ZenithText), std::string_view(",\"events\":[")}) {
    object += part;
  }
  for (const PlaceEvent& event : day.Events) {
    // Before the first event the text ends in "[", after an event in "}", so commas fall only
    // between events.
    if (object.back() == '}') object += ',';
    object += '{';
    object += EventJsonMembers(event.Crossing, columns.Twilight);
    object += ",\"time\":\"";
    object += LocalTimeText(event.At);
    object += "\"}";
  }
  object += "],\"summary\":";
  object += SummaryJson(day.Summary);
  object += ",\"noon\":";
  object += day.Noon ? "\"" + LocalTimeText(*day.Noon) + "\"" : std::string("null");
  object += ",\"day_length\":";
  object += day.DayLengthMinutes ? std::to_string(*day.DayLengthMinutes) : std::string("null");
  object += '}';
  return object;
}

}  // namespace tavrel

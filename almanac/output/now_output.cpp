#include "almanac/output/now_output.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "almanac/output/place_table.h"
#include "almanac/text/clock_text.h"
#include "almanac/text/event_names.h"
#include "almanac/text/number_text.h"
#include "platform/text/json_text.h"
#include "platform/text/utf8_text.h"

namespace tavrel {
namespace {

// At points into the SunNow the list was made from, so the list must not outlive it.
struct NextEvent {
  const char* Name;
  const std::optional<ClockInstant>* At;
};

std::vector<NextEvent> NextEventsOf(const SunNow& now) {
  return {{"rise", &now.NextRise}, {"set", &now.NextSet}, {"noon", &now.NextNoon}};
}

// Degrees to exactly `decimals` places, without a negative zero ("-0.00").
std::string Fixed(double degrees, int decimals) {
  std::string text = FixedText(degrees, decimals);
  // -0.004 to two places is -0.00, which holds nothing but the sign, zeros and the point, so the
  // sign goes; -0.01 keeps it.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

// The position to a ten-thousandth of a degree: finer than the sky's own error, so the last digit shown is
// still the sun's.
constexpr int kPositionDecimals = 4;

// An azimuth just short of north rounds to it: 0, not 360.
double ShownAzimuth(double degrees, int decimals) {
  // The test is on the rounded text: to two places 359.996 becomes 360.00 and gives 0, while
  // 359.994 is returned as it is and shows as 359.99.
  return std::stod(FixedText(degrees, decimals)) >= 360 ? 0 : degrees;
}

std::string PlaceHeading(const NowPlace& place) {
  // The name and the list's path are the user's bytes: the text stays UTF-8 as the json does.
  std::string text = place.Name.empty() ? "" : platform::ValidUtf8(place.Name) + ": ";
  text += place.LatitudeText + " " + place.LongitudeText + " " + place.ZoneText + " (" +
          platform::ValidUtf8(place.Source) + ")";
  if (place.ElevationMetres != 0) text += ", " + Fixed(place.ElevationMetres, 1) + " m up";
  return text;
}

}  // namespace

std::string LocalSecondText(const ClockInstant& at) {
  // The instant's own second on its clock: no minute of the tables' rounding.
  const date::sys_seconds local = at.Instant + at.Offset;
  const date::sys_days midnight = std::chrono::floor<date::days>(local);
  const date::year_month_day day{midnight};
  const date::hh_mm_ss<std::chrono::seconds> time{local - midnight};
  std::string text;
  AppendDate(text, static_cast<std::int32_t>(day.year()), static_cast<std::int32_t>(unsigned(day.month())),
             static_cast<std::int32_t>(unsigned(day.day())));
  text += 'T';
  for (const auto part : {time.hours().count(), time.minutes().count(), time.seconds().count()}) {
    if (text.back() != 'T') text += ':';
    AppendTwoDigits(text, static_cast<std::int32_t>(part));
  }
  return text + UtcOffsetText(at.Offset);
}

std::string SunNowText(const SunNow& now, const NowPlace& place) {
  std::string text = PlaceHeading(place) + " at " + LocalSecondText(now.At) + "\n";
  text += "sun at " + Fixed(now.Sky.AltitudeDeg, kPositionDecimals) + "° altitude, azimuth " +
          Fixed(ShownAzimuth(now.Sky.AzimuthDeg, kPositionDecimals), kPositionDecimals) +
          "°: " + std::string(SunStateName(now.State));
  std::vector<NextEvent> events = NextEventsOf(now);
  // The ones that come in the order they come, then the ones that do not.
  std::stable_sort(events.begin(), events.end(), [](const NextEvent& a, const NextEvent& b) {
    if (!*b.At) return a.At->has_value();
    return *a.At && (*a.At)->Instant < (*b.At)->Instant;
  });
  const char* separator = "; next ";
  for (const NextEvent& event : events) {
    text += separator;
    text += event.Name;
    text += ' ';
    text += *event.At ? LocalTimeText(**event.At) : "none within 366 days";
    separator = ", ";
  }
  return text + "\n";
}

std::string SunNowJson(const SunNow& now, const NowPlace& place) {
  // The numbers' texts are already the decimals the computation used; nlohmann writes them as JSON does.
  const auto number = [](const std::string& text) { return nlohmann::json::parse(text).dump(); };
  std::string object = "{\"time\":";
  platform::AppendJsonString(object, LocalSecondText(now.At));
  object += ",\"name\":";
  if (place.Name.empty())
    object += "null";
  else
    platform::AppendJsonString(object, place.Name);
  object += ",\"place\":";
  platform::AppendJsonString(object, place.Source);
  object += ",\"latitude\":" + number(place.LatitudeText);
  object += ",\"longitude\":" + number(place.LongitudeText);
  object += ",\"zone\":";
  platform::AppendJsonString(object, place.ZoneText);
  object += ",\"elevation\":" + ShortestText(place.ElevationMetres);
  object += ",\"altitude\":" + number(DecimalText(now.Sky.AltitudeDeg, kPositionDecimals));
  object += ",\"azimuth\":" +
            number(DecimalText(ShownAzimuth(now.Sky.AzimuthDeg, kPositionDecimals), kPositionDecimals));
  object += ",\"state\":";
  platform::AppendJsonString(object, SunStateName(now.State));
  object += ",\"next\":{";
  for (const NextEvent& event : NextEventsOf(now)) {
    if (object.back() != '{') object += ',';
    platform::AppendJsonString(object, event.Name);
    object += ':';
    if (*event.At)
      platform::AppendJsonString(object, LocalTimeText(**event.At));
    else
      object += "null";
  }
  return object + "}}\n";
}

}  // namespace tavrel

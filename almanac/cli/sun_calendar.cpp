#include "almanac/cli/sun_calendar.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

#include "almanac/cli/ical_text.h"
#include "engine/constants.h"
#include "engine/event_text.h"

namespace tavrel {
namespace {

// The twilight a zenith distance ends, or empty for any other.
std::string TwilightName(double zenithDegrees) {
  if (zenithDegrees == engine::kCivilTwilightZenith) return "civil";
  if (zenithDegrees == engine::kNauticalTwilightZenith) return "nautical";
  if (zenithDegrees == engine::kAstronomicalTwilightZenith) return "astronomical";
  return "";
}

// The shortest decimal that reads back as the same double: 96, 93.5.
std::string ShortestDecimal(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// What the calendar names the event, and the word its UID holds.
struct EventName {
  std::string Summary;
  std::string Word;
};

EventName NameOf(engine::CrossingKind kind, const std::optional<double>& zenithDegrees) {
  if (!zenithDegrees) {
    switch (kind) {
      case engine::CrossingKind::Rise:
        return {"Sunrise", "rise"};
      case engine::CrossingKind::Set:
        return {"Sunset", "set"};
      case engine::CrossingKind::Level:
        break;
    }
    return {"Sun on the horizon", "crossing"};
  }
  const std::string twilight = TwilightName(*zenithDegrees);
  const std::string zenith = ShortestDecimal(*zenithDegrees);
  const std::string which = twilight.empty() ? "zenith " + zenith + "°" : twilight;
  switch (kind) {
    case engine::CrossingKind::Rise:
      return {"Dawn (" + which + ")", "dawn" + zenith};
    case engine::CrossingKind::Set:
      return {"Dusk (" + which + ")", "dusk" + zenith};
    case engine::CrossingKind::Level:
      break;
  }
  return {"Sun at " + zenith + "° from the zenith", "crossing" + zenith};
}

// Four decimals (about 11 m) with the hemisphere's letter: 55.7558N.
std::string CoordinateText(double degrees, char positive, char negative) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f%c", std::fabs(degrees), degrees < 0 ? negative : positive);
  return text;
}

std::string CompactDate(const GregorianDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.Year, date.Month, date.Day);
  return text;
}

std::string AzimuthDecimal(double degrees) {
  const std::string text = engine::AzimuthText(degrees);
  return text.substr(text.find_first_not_of(' '));
}

void AppendLine(std::string& file, std::string_view name, std::string_view value) {
  std::string line(name);
  line += ':';
  line += value;
  file += FoldContentLine(line);
}

}  // namespace

std::string SunCalendarText(const SunCalendar& calendar) {
  const std::string latitude = CoordinateText(calendar.LatitudeDeg, 'N', 'S');
  const std::string longitude = CoordinateText(calendar.LongitudeDeg, 'E', 'W');
  const std::string place = latitude.substr(0, latitude.size() - 1) + "° " + latitude.back() + ", " +
                            longitude.substr(0, longitude.size() - 1) + "° " + longitude.back();
  const std::string stamp = IcalUtcTime(calendar.Stamp);
  char geo[64];
  std::snprintf(geo, sizeof geo, "%.6f;%.6f", calendar.LatitudeDeg, calendar.LongitudeDeg);

  std::string file;
  AppendLine(file, "BEGIN", "VCALENDAR");
  AppendLine(file, "VERSION", "2.0");
  AppendLine(file, "PRODID", "-//Tavrel//tavrel-cli//EN");
  AppendLine(file, "CALSCALE", "GREGORIAN");
  // A day can hold two events of one kind (a 25-hour day near the polar
  // circle); the second and later get their number in the UID.
  std::map<std::string, int> seen;
  for (const CalendarEvent& event : calendar.Events) {
    const EventName name = NameOf(event.Kind, calendar.ZenithDegrees);
    std::string uid = CompactDate(event.LocalDate) + "-" + name.Word;
    if (const int count = ++seen[uid]; count > 1) uid += "-" + std::to_string(count);
    uid += "-" + latitude + "-" + longitude + "@tavrel";
    AppendLine(file, "BEGIN", "VEVENT");
    AppendLine(file, "UID", EscapeIcalText(uid));
    AppendLine(file, "DTSTAMP", stamp);
    // Without DTEND the event lasts no time: the sun's events are moments.
    AppendLine(file, "DTSTART", IcalUtcTime(event.Instant));
    AppendLine(file, "SUMMARY", EscapeIcalText(name.Summary));
    AppendLine(file, "DESCRIPTION",
               EscapeIcalText("Azimuth " + AzimuthDecimal(event.Azimuth) + "° from north through east, at " +
                              place));
    AppendLine(file, "GEO", geo);
    // The sun's events are moments that leave the day free.
    AppendLine(file, "TRANSP", "TRANSPARENT");
    AppendLine(file, "END", "VEVENT");
  }
  AppendLine(file, "END", "VCALENDAR");
  return file;
}

}  // namespace tavrel

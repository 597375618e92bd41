/*
 * Writes a place's sun events as iCalendar text to a stream the caller owns, which must outlive
 * the writer. The constructor prepares the place texts shared by the events and writes the opening
 * lines, AddDay adds one VEVENT per event, and Finish closes the calendar. They must be called in
 * that order, with Finish once at the end. Lines go out through WriteLine, which folds them.
 */
#include "almanac/output/sun_calendar.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>

#include "almanac/output/ical_text.h"
#include "almanac/place/zeniths.h"
#include "almanac/text/angle_text.h"
#include "almanac/text/event_names.h"
#include "almanac/text/number_text.h"

namespace tavrel {
namespace {

// What the calendar names the event, and the word its UID holds.
struct EventName {
  std::string Summary;
  std::string Word;
};

// Without a zenith the events are risings and settings; with one they are dawns and dusks. The
// zenith's number is part of the word, so calendars of one place and day at different zeniths get
// different UIDs: 96 gives "dawn96", 102 gives "dawn102".
EventName NameOf(engine::CrossingKind kind, const std::optional<double>& zenithDegrees) {
  const std::string kindName = EventKindName(kind, zenithDegrees.has_value());
  if (!zenithDegrees) {
    switch (kind) {
      case engine::CrossingKind::Rise:
        return {"Sunrise", kindName};
      case engine::CrossingKind::Set:
        return {"Sunset", kindName};
      case engine::CrossingKind::Level:
        // Level is neither rising nor setting, so it leaves the switch for the neutral wording
        // below.
        break;
    }
    return {"Sun on the horizon", kindName};
  }
  const Twilight* twilight = TwilightEndingAt(*zenithDegrees);
  const std::string zenith = ShortestText(*zenithDegrees);
  // A zenith that ends a known twilight is shown by its name, as in "Dawn (civil)" for 96, and
  // another by its number, as in "Dusk (zenith 93.5°)".
  const std::string which = " (" + (twilight ? std::string(twilight->Name) : "zenith " + zenith + "°") + ")";
  switch (kind) {
    case engine::CrossingKind::Rise:
      return {"Dawn" + which, kindName + zenith};
    case engine::CrossingKind::Set:
      return {"Dusk" + which, kindName + zenith};
    case engine::CrossingKind::Level:
      break;
  }
  return {"Sun at " + zenith + "° from the zenith", kindName + zenith};
}

// Four decimals (about 11 m) of the degrees without their sign.
std::string FourDecimals(double degrees) { return FixedText(std::fabs(degrees), 4); }

std::string CompactDate(date::year_month_day day) {
  // The longest year the type holds, -32767, takes six characters, so the date and its closing
  // null fit.
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

// The value is written as given, so free text must be escaped by the caller first. GEO must not
// be, since its semicolon separates two numbers.
void WriteLine(std::ostream& out, std::string_view name, std::string_view value) {
  std::string line(name);
  line += ':';
  line += value;
  out << FoldContentLine(line);
}

}  // namespace

SunCalendarWriter::SunCalendarWriter(std::ostream& out, const SunCalendar& calendar)
    : out_(out), zenithDegrees_(calendar.ZenithDegrees), stamp_(IcalUtcTime(calendar.Stamp)) {
  const char north = HemisphereOf(calendar.LatitudeDeg, 'N', 'S');
  const char east = HemisphereOf(calendar.LongitudeDeg, 'E', 'W');
  // The sign becomes a letter: -33.8688 gives 33.8688S.
  latitude_ = FourDecimals(calendar.LatitudeDeg) + north;
  longitude_ = FourDecimals(calendar.LongitudeDeg) + east;
  place_ = FourDecimals(calendar.LatitudeDeg) + "° " + north + ", " + FourDecimals(calendar.LongitudeDeg) +
           "° " + east;
  // GEO keeps the sign and takes six decimals, while the UID and description use four.
  geo_ = FixedText(calendar.LatitudeDeg, 6) + ";" + FixedText(calendar.LongitudeDeg, 6);
  WriteLine(out_, "BEGIN", "VCALENDAR");
  WriteLine(out_, "VERSION", "2.0");
  WriteLine(out_, "PRODID", "-//Tavrel//tavrel-cli//EN");
  WriteLine(out_, "CALSCALE", "GREGORIAN");
}

void SunCalendarWriter::AddDay(const PlaceDay& day) {
  // A day can hold two events of one kind (a day of 25 hours near the polar
  // circle); the second and later get their number in the UID.
  std::map<std::string, int> seen;
  for (const PlaceEvent& event : day.Events) {
    const EventName name = NameOf(event.Crossing.Kind, zenithDegrees_);
    std::string uid = CompactDate(day.Date) + "-" + name.Word;
    // The count is taken before the place is added. Two settings on 2026-12-22 become 20261222-set
    // and 20261222-set-2, so the numbers depend on the order of the day's events.
    if (const int count = ++seen[uid]; count > 1) uid += "-" + std::to_string(count);
    uid += "-" + latitude_ + "-" + longitude_ + "@tavrel";
    WriteLine(out_, "BEGIN", "VEVENT");
    WriteLine(out_, "UID", EscapeIcalText(uid));
    WriteLine(out_, "DTSTAMP", stamp_);
    // Without DTEND the event lasts no time: the sun's events are moments.
    WriteLine(out_, "DTSTART", IcalUtcTime(event.At.Instant));
    WriteLine(out_, "SUMMARY", EscapeIcalText(name.Summary));
    WriteLine(out_, "DESCRIPTION",
              EscapeIcalText("Azimuth " + AzimuthDecimal(event.Crossing.Azimuth) +
                             "° from north through east, at " + place_));
    WriteLine(out_, "GEO", geo_);
    // Moments that leave the day free.
    WriteLine(out_, "TRANSP", "TRANSPARENT");
    WriteLine(out_, "END", "VEVENT");
  }
}

void SunCalendarWriter::Finish() { WriteLine(out_, "END", "VCALENDAR"); }

}  // namespace tavrel

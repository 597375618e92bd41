/*
 * Turns a place's days into iCalendar text, one day at a time. The constructor forms the strings
 * that the events repeat and writes the opening lines, AddDay passes each horizon's day to its
 * track, and Finish writes the runs still open and the closing line. A run of days is held in its
 * track until a day breaks it, so its event is written later than the days it covers. Tracks are
 * matched to horizons by index and a run grows one date at a time, so the days must come in date
 * order with the same horizons in the same places.
 */
#include "almanac/output/sun_calendar.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>

#include "almanac/output/ical_text.h"
#include "almanac/output/skipped_date.h"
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

// The zenith is part of the word, so that two horizons' events on one date do not share a UID: a
// rise at 96 gives "Dawn (civil)" and "dawn96", one at 93.5 gives "Dawn (zenith 93.5°)" and
// "dawn93.5". A change to a word changes the UIDs of events already imported.
EventName NameOf(engine::CrossingKind kind, const std::optional<double>& zenithDegrees) {
  const std::string kindName = EventKindName(kind, zenithDegrees.has_value());
  if (!zenithDegrees) {
    switch (kind) {
      case engine::CrossingKind::Rise:
        return {"Sunrise", kindName};
      case engine::CrossingKind::Set:
        return {"Sunset", kindName};
      case engine::CrossingKind::Level:
        break;
    }
    return {"Sun on the horizon", kindName};
  }
  const Twilight* twilight = TwilightEndingAt(*zenithDegrees);
  const std::string zenith = ShortestText(*zenithDegrees);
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

// What the calendar names a run of days on which the sun stays up or stays
// down, and the word its UID holds.
EventName RunNameOf(engine::DaySummary summary, const std::optional<double>& zenithDegrees) {
  // AddRunDay opens runs for AlwaysUp and AlwaysDown alone, so whatever is not up here is down.
  const bool up = summary == engine::DaySummary::AlwaysUp;
  if (!zenithDegrees) return {up ? "Polar day" : "Polar night", SummaryName(summary)};
  const Twilight* twilight = TwilightEndingAt(*zenithDegrees);
  const std::string zenith = ShortestText(*zenithDegrees);
  const std::string which = " (" + (twilight ? std::string(twilight->Name) : "zenith " + zenith + "°") + ")";
  // A sun that stays above a twilight's edge never crosses it downwards, hence "No dusk"; one that
  // stays below never crosses it upwards, hence "No dawn".
  return {(up ? "No dusk" : "No dawn") + which, SummaryName(summary) + zenith};
}

// Four decimals (about 11 m) of the degrees without their sign.
std::string FourDecimals(double degrees) { return FixedText(std::fabs(degrees), 4); }

// The basic form without dashes: 22 December 2026 gives "20261222". The zero padding keeps month
// and day at two digits each.
std::string CompactDate(date::year_month_day day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

// Writes the value as it is given, so text must come through EscapeIcalText first, while GEO keeps
// its bare semicolon. Name and value are joined before folding because the length limit covers the
// whole line.
void WriteLine(std::ostream& out, std::string_view name, std::string_view value) {
  std::string line(name);
  line += ':';
  line += value;
  out << FoldContentLine(line);
}

}  // namespace

SunCalendarWriter::SunCalendarWriter(std::ostream& out, const SunCalendar& calendar)
    : out_(out), stamp_(IcalUtcTime(calendar.Stamp)) {
  const char north = HemisphereOf(calendar.LatitudeDeg, 'N', 'S');
  const char east = HemisphereOf(calendar.LongitudeDeg, 'E', 'W');
  // The letter replaces the sign, -33.8688 giving "33.8688S", which keeps a minus from mixing with
  // the dashes between a UID's parts.
  latitude_ = FourDecimals(calendar.LatitudeDeg) + north;
  longitude_ = FourDecimals(calendar.LongitudeDeg) + east;
  place_ = FourDecimals(calendar.LatitudeDeg) + "° " + north + ", " + FourDecimals(calendar.LongitudeDeg) +
           "° " + east;
  // The height goes into the descriptions but not into the UIDs, so the same place at another
  // height keeps its events' UIDs.
  if (calendar.ElevationMetres != 0) place_ += ", " + ShortestText(calendar.ElevationMetres) + " m up";
  // Here the degrees keep their sign, latitude first.
  geo_ = FixedText(calendar.LatitudeDeg, 6) + ";" + FixedText(calendar.LongitudeDeg, 6);
  WriteLine(out_, "BEGIN", "VCALENDAR");
  WriteLine(out_, "VERSION", "2.0");
  WriteLine(out_, "PRODID", "-//Tavrel//tavrel-cli//EN");
  WriteLine(out_, "CALSCALE", "GREGORIAN");
}

void SunCalendarWriter::AddDay(const PlaceHorizonsDay& day) {
  // The first day makes the tracks; later days with as many horizons leave them, and their open
  // runs, as they were.
  tracks_.resize(day.Horizons.size());
  if (day.Skipped) {
    // The runs end here, before the skipped date's own event. A sun that stays up on the dates
    // before and after therefore gives two runs.
    for (Track& track : tracks_) WriteRun(track);
    WriteSkipped(day.Date);
    return;
  }
  for (std::size_t k = 0; k < day.Horizons.size(); ++k) {
    const Horizon& horizon = *day.Horizons[k].Of;
    // Set before AddRunDay, which may write a run and names it by this zenith.
    tracks_[k].ZenithDegrees = horizon.Sun ? std::nullopt : std::optional<double>(horizon.ZenithDegrees);
    // The run goes first, so that one ended by this day stands in the file before the day's
    // events.
    AddRunDay(day.Horizons[k].Day, tracks_[k]);
    AddEvents(day.Horizons[k].Day, tracks_[k]);
  }
}

void SunCalendarWriter::AddEvents(const PlaceDay& day, const Track& track) {
  // A day can hold two events of one kind (a day of 25 hours near the polar
  // circle); the second and later get their number in the UID.
  std::map<std::string, int> seen;
  for (const PlaceEvent& event : day.Events) {
    const EventName name = NameOf(event.Crossing.Kind, track.ZenithDegrees);
    std::string uid = CompactDate(day.Date) + "-" + name.Word;
    // Counted under the UID without its number: two settings on 22 December give "20261222-set"
    // and "20261222-set-2". The map lasts for one day only, which is enough as each key starts
    // with the date.
    if (const int count = ++seen[uid]; count > 1) uid += "-" + std::to_string(count);
    uid += "-" + latitude_ + "-" + longitude_ + "@tavrel";
    WriteLine(out_, "BEGIN", "VEVENT");
    WriteLine(out_, "UID", EscapeIcalText(uid));
    WriteLine(out_, "DTSTAMP", stamp_);
    // Without DTEND the event lasts no time: the sun's events are moments, at the minute the tables print.
    WriteLine(out_, "DTSTART", IcalUtcTime(PrintedInstant(event.At)));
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

void SunCalendarWriter::AddRunDay(const PlaceDay& day, Track& track) {
  const bool stays =
      day.Summary == engine::DaySummary::AlwaysUp || day.Summary == engine::DaySummary::AlwaysDown;
  // The dates are compared as day counts, so a run passes over the end of a month: 30 June is
  // followed by 1 July. A gap in the dates or a change from up to down starts a new run.
  const bool continues = track.Run && stays && track.Run->Summary == day.Summary &&
                         date::sys_days{track.Run->Last} + date::days(1) == date::sys_days{day.Date};
  if (continues) {
    track.Run->Last = day.Date;
    return;
  }
  // Does nothing without an open run, and otherwise leaves the track empty, so that an ordinary
  // day ends a run without opening another.
  WriteRun(track);
  if (stays) track.Run = StayingRun{day.Summary, day.Date, day.Date};
}

// Both dates are inclusive. The UID holds only the first, so a run that is found to last longer in
// a later file keeps its UID.
void SunCalendarWriter::WriteAllDay(std::string_view uidWord, date::year_month_day first,
                                    date::year_month_day last, std::string_view summary,
                                    std::string_view description) {
  WriteLine(out_, "BEGIN", "VEVENT");
  WriteLine(out_, "UID",
            EscapeIcalText(CompactDate(first) + "-" + std::string(uidWord) + "-" + latitude_ + "-" +
                           longitude_ + "@tavrel"));
  WriteLine(out_, "DTSTAMP", stamp_);
  // All-day dates: DTEND is the day after the last.
  WriteLine(out_, "DTSTART;VALUE=DATE", CompactDate(first));
  // A run from 21 to 23 June ends with 0624, and a single date, the 22nd, with 0623.
  WriteLine(out_, "DTEND;VALUE=DATE",
            CompactDate(date::year_month_day{date::sys_days{last} + date::days(1)}));
  WriteLine(out_, "SUMMARY", EscapeIcalText(summary));
  WriteLine(out_, "DESCRIPTION", EscapeIcalText(description));
  WriteLine(out_, "GEO", geo_);
  WriteLine(out_, "TRANSP", "TRANSPARENT");
  WriteLine(out_, "END", "VEVENT");
}

void SunCalendarWriter::WriteRun(Track& track) {
  if (!track.Run) return;
  const EventName name = RunNameOf(track.Run->Summary, track.ZenithDegrees);
  const bool up = track.Run->Summary == engine::DaySummary::AlwaysUp;
  const std::string edge =
      track.ZenithDegrees ? ShortestText(*track.ZenithDegrees) + "° from the zenith" : "the horizon";
  // The distance from the zenith grows as the sun sinks, so "up" is "less than 96° from the
  // zenith" at a twilight's edge but "above the horizon" at the sun's own.
  const std::string stays =
      track.ZenithDegrees ? (up ? "less than " : "more than ") + edge : (up ? "above " : "below ") + edge;
  WriteAllDay(name.Word, track.Run->First, track.Run->Last, name.Summary,
              "The sun's centre stays " + stays + " all day, at " + place_);
  // Cleared once written, so that neither the next day nor Finish writes the run again.
  track.Run.reset();
}

// One event for the date, however many horizons the day has, so its UID needs no zenith.
void SunCalendarWriter::WriteSkipped(date::year_month_day day) {
  WriteAllDay(kSkippedName, day, day, kSkippedDateText,
              std::string(kSkippedDateText) +
                  ": the zone's clocks go from the day before to the day after, at " + place_);
}

// To be called once, after the last day: the open runs must stand before END, and a second call
// would write END again.
void SunCalendarWriter::Finish() {
  for (Track& track : tracks_) WriteRun(track);
  WriteLine(out_, "END", "VCALENDAR");
}

}  // namespace tavrel

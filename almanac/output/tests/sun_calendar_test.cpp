/*
 * Checks the text SunCalendarWriter makes from days built by hand, so that no almanac is computed.
 * CalendarText sends the days through the writer at one horizon and returns the file as a string.
 * The tests then compare it whole, pick single properties out of it with ValuesOf, or give it to
 * Python's parser. The place and the stamp are fixed, which keeps the expected text the same on
 * every run.
 */
#include "almanac/output/sun_calendar.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "almanac/output/tests/python_ics.h"

namespace {

using namespace std::chrono;
using engine::CrossingKind;
using date::literals::operator""_y;

// The instant is UTC and 180 minutes is Moscow's offset. The offset must not show in the calendar:
// a rise at 05:59 UTC, 08:59 on the local clock, is expected as 055900Z.
tavrel::PlaceEvent EventAt(CrossingKind kind, sys_seconds instant, double azimuth) {
  tavrel::PlaceEvent event;
  event.Crossing.Kind = kind;
  event.Crossing.Azimuth = azimuth;
  event.At = {instant, 180min};
  return event;
}

// The summary keeps its default, which opens no run of days: a day without events is expected to
// add nothing to the file.
tavrel::PlaceDay DayOf(date::year_month_day date, std::vector<tavrel::PlaceEvent> events) {
  tavrel::PlaceDay day;
  day.Date = date;
  day.Events = std::move(events);
  return day;
}

// The height stays 0, so the descriptions end with the longitude. The stamp is expected in each
// event as 20261220T075500Z.
tavrel::SunCalendar Moscow() {
  tavrel::SunCalendar calendar;
  calendar.LatitudeDeg = 55.7558;
  calendar.LongitudeDeg = 37.6173;
  calendar.Stamp = sys_days{2026y / 12 / 20} + 7h + 55min;
  return calendar;
}

// Two December days, as the place mode finds them.
std::vector<tavrel::PlaceDay> December22And23() {
  // The azimuths try the rounding to one decimal both ways: 141.26 becomes 141.3, while 218.74
  // becomes 218.7 and 141.24 becomes 141.2. The two risings share their minute and differ in the
  // date, which is what tells their UIDs apart.
  return {
      DayOf(2026_y / 12 / 22, {EventAt(CrossingKind::Rise, sys_days{2026y / 12 / 22} + 5h + 59min, 141.26),
                               EventAt(CrossingKind::Set, sys_days{2026y / 12 / 22} + 12h + 57min, 218.74)}),
      DayOf(2026_y / 12 / 23, {EventAt(CrossingKind::Rise, sys_days{2026y / 12 / 23} + 5h + 59min, 141.24)})};
}

// The days at one horizon: of the zenith distance in degrees, or the sun's own.
std::string CalendarText(const tavrel::SunCalendar& calendar, const std::vector<tavrel::PlaceDay>& days,
                         std::optional<double> zenith = std::nullopt) {
  std::ostringstream out;
  tavrel::SunCalendarWriter writer(out, calendar);
  // Kept outside the loop because each day holds a pointer to it. A default Horizon is the sun's
  // own, whose events are named "Sunrise" and "Sunset".
  const tavrel::Horizon horizon = zenith ? tavrel::ZenithHorizon(*zenith) : tavrel::Horizon{};
  for (const tavrel::PlaceDay& day : days) {
    tavrel::PlaceHorizonsDay horizons;
    horizons.Date = day.Date;
    horizons.Horizons = {{&horizon, day}};
    // The writer keeps its state from day to day, so all the days go to one writer and Finish
    // comes after the last.
    writer.AddDay(horizons);
  }
  writer.Finish();
  return out.str();
}

// The descriptions break after 75 bytes, not characters: each degree sign counts as two, and the
// line is full right after "37.6". The next line starts with the space that marks a continuation.
// Commas in the text carry a backslash, while the semicolon in GEO separates two numbers and has
// none.
const char* const kMoscowDecemberFile =
    "BEGIN:VCALENDAR\r\n"
    "VERSION:2.0\r\n"
    "PRODID:-//Tavrel//tavrel-cli//EN\r\n"
    "CALSCALE:GREGORIAN\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:20261222-rise-55.7558N-37.6173E@tavrel\r\n"
    "DTSTAMP:20261220T075500Z\r\n"
    "DTSTART:20261222T055900Z\r\n"
    "SUMMARY:Sunrise\r\n"
    "DESCRIPTION:Azimuth 141.3° from north through east\\, at 55.7558° N\\, 37.6\r\n"
    " 173° E\r\n"
    "GEO:55.755800;37.617300\r\n"
    "TRANSP:TRANSPARENT\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:20261222-set-55.7558N-37.6173E@tavrel\r\n"
    "DTSTAMP:20261220T075500Z\r\n"
    "DTSTART:20261222T125700Z\r\n"
    "SUMMARY:Sunset\r\n"
    "DESCRIPTION:Azimuth 218.7° from north through east\\, at 55.7558° N\\, 37.6\r\n"
    " 173° E\r\n"
    "GEO:55.755800;37.617300\r\n"
    "TRANSP:TRANSPARENT\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:20261223-rise-55.7558N-37.6173E@tavrel\r\n"
    "DTSTAMP:20261220T075500Z\r\n"
    "DTSTART:20261223T055900Z\r\n"
    "SUMMARY:Sunrise\r\n"
    "DESCRIPTION:Azimuth 141.2° from north through east\\, at 55.7558° N\\, 37.6\r\n"
    " 173° E\r\n"
    "GEO:55.755800;37.617300\r\n"
    "TRANSP:TRANSPARENT\r\n"
    "END:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// Compares every byte, so a change in the order of the properties, the folding or the line ends
// fails here.
TEST(SunCalendar, WritesOneEventPerRisingAndSetting) {
  EXPECT_EQ(CalendarText(Moscow(), December22And23()), kMoscowDecemberFile);
}

// The opening and closing lines do not depend on the days holding anything.
TEST(SunCalendar, NoEventsGiveAnEmptyCalendar) {
  EXPECT_EQ(CalendarText(Moscow(), {DayOf(2026_y / 12 / 22, {})}),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tavrel//tavrel-cli//EN\r\nCALSCALE:GREGORIAN\r\n"
            "END:VCALENDAR\r\n");
}

// The lines of the file that start with `name` and a colon, without it.
std::vector<std::string> ValuesOf(const std::string& file, const std::string& name) {
  std::vector<std::string> values;
  // The line end before the name keeps a match to the start of a line, so the name inside a value
  // does not count. Stepping on by 2 passes the line end just found, and the next search goes on
  // from there.
  for (std::size_t at = 0; (at = file.find("\r\n" + name + ":", at)) != std::string::npos; at += 2) {
    // 3 is the two bytes of the line end and the colon. The value stops at the next line end, so a
    // folded one would come back cut; the summaries and UIDs read here fit on one line.
    const std::size_t start = at + 3 + name.size();
    values.push_back(file.substr(start, file.find("\r\n", start) - start));
  }
  return values;
}

// 96, 102 and 108 degrees have a twilight's name, and 93.5 shows the words for a zenith without
// one. The UIDs hold the number in both cases.
TEST(SunCalendar, NamesTheEventsAfterTheirHorizon) {
  const struct {
    const char* name;
    std::optional<double> zenith;
    CrossingKind kind;
    const char* summary;
    const char* uid;
  } rows[] = {
      {"sunrise", std::nullopt, CrossingKind::Rise, "Sunrise", "20261222-rise-55.7558N-37.6173E@tavrel"},
      {"civil dawn", 96.0, CrossingKind::Rise, "Dawn (civil)", "20261222-dawn96-55.7558N-37.6173E@tavrel"},
      {"nautical dusk", 102.0, CrossingKind::Set, "Dusk (nautical)",
       "20261222-dusk102-55.7558N-37.6173E@tavrel"},
      {"astronomical dawn", 108.0, CrossingKind::Rise, "Dawn (astronomical)",
       "20261222-dawn108-55.7558N-37.6173E@tavrel"},
      {"any other zenith", 93.5, CrossingKind::Set, "Dusk (zenith 93.5°)",
       "20261222-dusk93.5-55.7558N-37.6173E@tavrel"},
      {"a crossing that starts on the horizon", std::nullopt, CrossingKind::Level, "Sun on the horizon",
       "20261222-crossing-55.7558N-37.6173E@tavrel"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string file = CalendarText(
        Moscow(), {DayOf(2026_y / 12 / 22, {EventAt(row.kind, sys_days{2026y / 12 / 22}, 0)})}, row.zenith);
    // Comparing the whole list also checks that the file holds just one event.
    EXPECT_EQ(ValuesOf(file, "SUMMARY"), std::vector<std::string>{row.summary});
    EXPECT_EQ(ValuesOf(file, "UID"), std::vector<std::string>{row.uid});
  }
}

// The same days are written twice with different stamps. The rows cover both letters of each
// coordinate, and zero, which counts as north and as east.
TEST(SunCalendar, UidsAreStableAndUnique) {
  const struct {
    const char* name;
    double latitude;
    double longitude;
    std::vector<std::string> uids;
  } rows[] = {
      {"north and east",
       55.7558,
       37.6173,
       {"20261222-rise-55.7558N-37.6173E@tavrel", "20261222-set-55.7558N-37.6173E@tavrel",
        "20261222-set-2-55.7558N-37.6173E@tavrel"}},
      {"south and west",
       -33.8688,
       -151.2093,
       {"20261222-rise-33.8688S-151.2093W@tavrel", "20261222-set-33.8688S-151.2093W@tavrel",
        "20261222-set-2-33.8688S-151.2093W@tavrel"}},
      {"the equator and the meridian",
       0,
       0,
       {"20261222-rise-0.0000N-0.0000E@tavrel", "20261222-set-0.0000N-0.0000E@tavrel",
        "20261222-set-2-0.0000N-0.0000E@tavrel"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    tavrel::SunCalendar calendar = Moscow();
    calendar.LatitudeDeg = row.latitude;
    calendar.LongitudeDeg = row.longitude;
    std::vector<tavrel::PlaceDay> twoSettings = December22And23();
    // A second setting on the same local day, as on a day of 25 hours near the polar circle.
    twoSettings.resize(1);
    // 20:00 UTC is 23:00 on the local clock, still 22 December, so the UID keeps that date and
    // gets "-2".
    twoSettings[0].Events.push_back(EventAt(CrossingKind::Set, sys_days{2026y / 12 / 22} + 20h, 300));
    EXPECT_EQ(ValuesOf(CalendarText(calendar, twoSettings), "UID"), row.uids);
    // The stamp belongs in DTSTAMP alone; if it reached the UID, a calendar made three days later
    // would repeat every event as a new one.
    calendar.Stamp += days{3};
    EXPECT_EQ(ValuesOf(CalendarText(calendar, twoSettings), "UID"), row.uids);
  }
}

TEST(SunCalendar, AnIndependentParserReadsTheEvents) {
  std::vector<tavrel::PlaceDay> days = December22And23();
  // Turns the setting into a crossing without a direction, so that the parser also reads the
  // summary "Sun at 93.5° from the zenith".
  days[0].Events[1].Crossing.Kind = CrossingKind::Level;
  std::string missing;
  const std::optional<nlohmann::json> parsed =
      testing_ics::ParsedByPython(CalendarText(Moscow(), days, 93.5), missing);
  if (!parsed) GTEST_SKIP() << missing;  // a parser that failed has failed the test already
  const nlohmann::json& ics = *parsed;
  EXPECT_EQ(ics["errors"], nlohmann::json::array());
  EXPECT_EQ(ics["version"], "2.0");
  EXPECT_EQ(ics["calscale"], "GREGORIAN");
  EXPECT_EQ(ics["components"], nlohmann::json({"VEVENT", "VEVENT", "VEVENT"}));
  const struct {
    const char* uid;
    const char* start;
    const char* summary;
    const char* azimuth;
  } rows[] = {
      {"20261222-dawn93.5-55.7558N-37.6173E@tavrel", "2026-12-22T05:59:00+00:00", "Dawn (zenith 93.5°)",
       "141.3"},
      {"20261222-crossing93.5-55.7558N-37.6173E@tavrel", "2026-12-22T12:57:00+00:00",
       "Sun at 93.5° from the zenith", "218.7"},
      {"20261223-dawn93.5-55.7558N-37.6173E@tavrel", "2026-12-23T05:59:00+00:00", "Dawn (zenith 93.5°)",
       "141.2"},
  };
  // An ASSERT, as the loop below indexes the events by row and must not run past a shorter list.
  ASSERT_EQ(ics["events"].size(), std::size(rows));
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    SCOPED_TRACE(rows[k].uid);
    const nlohmann::json& event = ics["events"][k];
    EXPECT_EQ(event["uid"], rows[k].uid);
    EXPECT_EQ(event["dtstamp"], "2026-12-20T07:55:00+00:00");
    EXPECT_EQ(event["dtstart"], rows[k].start);
    EXPECT_EQ(event["has_dtend"], false);
    EXPECT_EQ(event["summary"], rows[k].summary);
    // Without backslashes or a break: the parser has undone the escaping and the folding that the
    // file holds.
    EXPECT_EQ(event["description"], std::string("Azimuth ") + rows[k].azimuth +
                                        "° from north through east, at 55.7558° N, 37.6173° E");
    EXPECT_EQ(event["geo"], nlohmann::json({55.7558, 37.6173}));
    EXPECT_EQ(event["transp"], "TRANSPARENT");
  }
}

}  // namespace

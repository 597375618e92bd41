/*
 * Builds the usage lines and the full --help text as strings. The usage functions write patterns
 * with option names in braces, and WithSynopses fills these from the option table, so a synopsis
 * follows the table when a value's form changes. HelpText joins the usage lines, the prose blocks
 * and the options' own lines, which SectionLines picks from the table by section. Some blocks
 * refer to their neighbours, so the order of joining matters.
 */
#include "almanac/cli/help_text.h"

#include <string_view>

#include "almanac/cli/option_table.h"
#include "almanac/input_fields.h"
#include "almanac/text/clock_text.h"
#include "almanac/text/number_text.h"

namespace tavrel {
namespace {

// The pattern with each {name} replaced by the synopsis of the option --name.
std::string WithSynopses(std::string_view pattern) {
  // Copies the literal stretch before each brace, then the synopsis looked up: "[{days}]" becomes
  // "[--days N]". A pattern must close each brace and name only options of the table, because the
  // lookup's null for an unknown name is not tested here.
  std::string text;
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t open = pattern.find('{', at);
    if (open == std::string_view::npos) {
      // No brace is left, so the tail goes in whole; a pattern without braces comes back
      // unchanged.
      text += pattern.substr(at);
      break;
    }
    const std::size_t close = pattern.find('}', open);
    text += pattern.substr(at, open - at);
    text += CliOptionNamed("--" + std::string(pattern.substr(open + 1, close - open - 1)))->Synopsis();
    // The search resumes after the closing brace in the pattern, so the inserted synopsis is not
    // itself scanned for braces.
    at = close + 1;
  }
  return text;
}

// "0, 0, 0, 1, 1, 1997": the minimum of each field, in the order of the arguments.
std::string FieldMinimums() {
  std::string text;
  for (const platform::SpinLimits& field : kInputFields) {
    if (!text.empty()) text += ", ";
    text += std::to_string(field.Minimum);
  }
  return text;
}

// The lines of the options --help describes in one section, in the table's order.
std::string SectionLines(HelpSection section) {
  std::string lines;
  for (const CliOption& option : CliOptionTable()) {
    // Each Help brings its own line ends. An empty one adds nothing: --height is in the Days
    // section, but the text of --width describes it.
    if (option.Section == section) lines += option.Help;
  }
  return lines;
}

// The zenith distance and the minimums are taken from kHorizonZenithDegrees and kInputFields, so
// the prose follows a change of either.
std::string Introduction() {
  return "Prints the almanac of the day: each rising and setting of the sun's centre at zenith distance\n" +
         DecimalText(kHorizonZenithDegrees, 3) +
         R"( degrees, found hour by hour, with its clock time and azimuth, and a summary when the sun
does not rise or does not set. Each of the six arguments is a field's text as typed into the
window; a text that is no number gives the field's minimum ()" +
         FieldMinimums() + R"(). ZONE is the
hours local clock time lags universal time: a place east of Greenwich has a negative zone.
A repeated option takes its last value; -h is --help, which prints this.
)";
}

constexpr std::string_view kPlaceMode =
    "Place mode, instead of the six texts: a real place on a real clock.\n";

// A function, not a constant, because the whole day's length is inserted from kMinutesPerDay. The
// 1380 and 1500 beside it are typed in: days of 23 and 25 hours, 23 * 60 and 25 * 60 minutes. In
// these raw strings a closing parenthesis directly before a double quote would end the literal.
std::string PlaceOutput() {
  return R"(  The text has the window's lines, the header with the decimal degrees and the zone's name or offset,
  after a first line with the place's source and height (Источник: zone1970.tab Высота: 0 м).
  csv adds the columns local_time (ISO 8601 with the offset, 2026-12-22T08:59+03:00), noon (the sun's
  upper transit the same way; empty on a date without one), noon_2 (a date's second transit, near its
  midnight), day_length, horizon, horizon_length, elevation and place; json adds to each event "time"
  and "horizon", and to each day "place", "elevation", "horizons" (each with its horizon, zenith,
  summary and horizon_length), "noon", "noon_2" (null but on a date of two transits), "day_length"
  and "skipped". day_length is the minutes the
  sun's centre is above the horizon within the day, under any --twilight as without it, horizon_length
  those above the horizon's own edge; each the sum of its stretches between the times as printed: 0
  when the sun stays down, the day's whole length when it stays
  up ()" +
         std::to_string(kMinutesPerDay) +
         R"(, or 1380 and 1500 where the clocks change). Every crossing is found to the second and
  printed at its nearest minute, on the local date of its instant, with the zone's offset there; csv and
  json carry no seconds but an offset's own (a local mean time's: -00:44:30). On a day without a rising
  or a setting json adds "stretch_began" and "stretch_ends", the dates of the last crossing before the
  stretch and the first after it (null beyond 366 days). latitude and longitude are decimal degrees,
  zone the zone's name or offset, and place "zone1970.tab" or "zone.tab" when the place is the zone's
  own, else "given". A date the clocks skip (Pacific/Apia's 2011-12-30) says so in every format:
  json "skipped": true, a csv row with the event skipped, the text's line and an ics all-day event
  "The clocks skip this date".
  Examples:
    tavrel-cli --tz Asia/Kolkata
    tavrel-cli --lat 55.7558 --lon 37.6173 --tz Europe/Moscow --date 2026-12-22
    tavrel-cli --lat 33.8688S --lon 151.2093E --tz Australia/Sydney --days 366 --format csv
    tavrel-cli --lat 47:34N --lon 52:43W --utc-offset -03:30 --format json
    tavrel-cli --lat 69.65 --lon 18.96 --tz Europe/Oslo --date 2026-01-01 --days 365 --format svg >tromso.svg
    tavrel-cli --tz Europe/Moscow --days 365 --format svg --width 1200 --height 600 --output moscow.svg
)";
}

constexpr std::string_view kWait =
    R"(wait sleeps until the next event of the place plus the offset after now, then exits 0: the first
whose time plus the offset lies after now, so at noon "wait set" is this evening's setting and at
17:00 tomorrow's. dawn and dusk are the ends of civil twilight unless --twilight or --zenith says
otherwise (rise and set then mean the same crossings); noon is the sun's transit. The sleep follows
the wall clock's instant, so a suspend or a change of the clock does not make it late.
)";

// 130 and 143 follow the shell's habit of 128 plus the signal's number: SIGINT is 2, SIGTERM 15.
constexpr std::string_view kWaitStatus =
    R"(Exit status of wait: 0 at the event; 3, with one line on stderr, when no such event falls within 366
days; 130 after SIGINT, 143 after SIGTERM; 1 after a floating-point fault; 2 on bad usage.
)";

// The altitudes that divide the states are typed into this text, so a change to the states must be
// repeated here by hand.
constexpr std::string_view kNow =
    R"(now prints where the sun is at one instant of the place: its centre's altitude above the horizon
(without refraction, as ERFA's apparent place of the sun gives it, seen from the place) and its
azimuth from north through east, the state that gives (day above -0.833 degrees, civil twilight
down to -6, nautical to -12, astronomical to -18, then night; each edge lower by --elevation's
dip), and the next rising, setting and noon with their times (none within 366 days: "none", null
in json).
)";

// Closes the whole help, so after the status of now it gives that of the main form. The last line
// has no line end, and so neither has HelpText's result.
constexpr std::string_view kNowOutput =
    R"(  --format json    one object: time (to the second, with the offset), name (of --place, else null),
                   place, latitude, longitude, zone, elevation, altitude, azimuth (degrees to four
                   decimals), state and next with rise, set and noon
Exit status of now: 0; 1 after a floating-point fault; 2 on bad usage or an unknown place.

Examples:
  tavrel-cli now --place Moscow
  tavrel-cli now --lat 46.55 --lon 7.98 --tz Europe/Zurich --elevation 1500 --at 2026-12-22T16:00+01:00
  tavrel-cli --place "Sao Paulo" --twilight golden --days 7 --format ics > golden-hours.ics
  tavrel-cli wait set --offset -00:30 --tz Europe/Moscow && porch-light on
  5 0 * * *  tavrel-cli wait set --offset -00:30 --lat 55.7558 --lon 37.6173 --tz Europe/Moscow && porch-light on
               (a crontab line: from five past midnight, it starts the light 30 minutes before sunset)
  tavrel-cli --tz Europe/Moscow --date 2027-01-01 --days 365 --format ics > sun-2027.ics

Exit status: 0; 1 after a floating-point fault, with the message on stderr and what was complete
printed (the lines or rows before it; in json and ics the whole days before it, still one valid
array or calendar; of a chart nothing), or when --output cannot write its file, with one line on
stderr; 2 on bad usage, a place option that is wrong or place options with the six texts, with the
fault on one line of stderr and then "Try 'tavrel-cli --help'.".)";

}  // namespace

// Braces are placeholders for WithSynopses; square brackets, bars and parentheses are notation the
// user sees.
std::string UsageText() {
  return WithSynopses(
      "usage: tavrel-cli [{days}] [{format} [{width}] [{height}]] [{twilight} | {zenith}] [{encoding}] "
      "[{output}] ([--] LATITUDE LONGITUDE ZONE DAY MONTH YEAR | {lat} {lon} [{tz} | {utc-offset}] [{date}] "
      "| {tz} [{date}] | {place} [{date}]) [{elevation}]");
}

// The event names are joined in before WithSynopses runs, so they pass through it too and must
// hold no brace. The temporary string lives until the call returns, as the string_view parameter
// needs.
std::string WaitUsageText() {
  return WithSynopses(
      "usage: tavrel-cli wait " + AlternativesText(WaitEventNames()) +
      " [{offset}] [{print}] [{now}] [{lat} {lon} | {place}] [{tz} | {utc-offset}] [{elevation}] "
      "[{twilight} | {zenith}]");
}

// The --format choice is written out because the table's synopsis would also offer csv, ics and
// svg, where this usage has text and json alone.
std::string NowUsageText() {
  return WithSynopses(
      "usage: tavrel-cli now [{at}] [{lat} {lon} | {place}] [{tz} | {utc-offset}] [{elevation}] "
      "[--format text|json] [{output}]");
}

// The usage lines have no line end and get one here. The later blocks end with their own, so a
// single "\n" between two of them makes an empty line; where none is added, as between the place
// options and PlaceOutput, the texts run on without a gap.
std::string HelpText() {
  return UsageText() + "\n" + WaitUsageText() + "\n" + NowUsageText() + "\n\n" + Introduction() + "\n" +
         SectionLines(HelpSection::Days) + "\n" + std::string(kPlaceMode) + SectionLines(HelpSection::Place) +
         PlaceOutput() + "\n" + std::string(kWait) + SectionLines(HelpSection::Wait) +
         std::string(kWaitStatus) + "\n" + std::string(kNow) + SectionLines(HelpSection::Now) +
         std::string(kNowOutput);
}

}  // namespace tavrel

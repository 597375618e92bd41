/*
 * Keeps the command line's options in one table that serves both the applying of values and the
 * help. A row ties an option's name and value form to where it may be used, its Apply function,
 * its group and its help lines. An Apply function writes the value into CliOptions and returns
 * nothing, or returns a message for the user when it refuses the text. Values of a single command
 * are reached by std::get on options.Command, so the command must be chosen before its options are
 * applied. The table is built on first use, and lookups hand out pointers into it.
 */
#include "almanac/cli/option_table.h"

#include <algorithm>
#include <charconv>
#include <variant>

#include "almanac/chart/chart_model.h"
#include "almanac/text/clock_text.h"
#include "almanac/text/number_text.h"
#include "engine/constants.h"
#include "platform/text/quoted_text.h"

namespace tavrel {
namespace {

using ApplyResult = std::optional<std::string>;

// Gives what ApplyFormat accepts and what the synopsis and the error message list, in this order,
// so a new row appears in all three. The description in kFormatHelp is separate and must be
// extended by hand.
constexpr NamedValue<OutputFormat> kFormats[] = {{"text", OutputFormat::Text},
                                                 {"csv", OutputFormat::Csv},
                                                 {"json", OutputFormat::Json},
                                                 {"ics", OutputFormat::Ics},
                                                 {"svg", OutputFormat::Svg}};
constexpr NamedValue<OutputEncoding> kEncodings[] = {{"utf-8", OutputEncoding::Utf8},
                                                     {"cp1251", OutputEncoding::Cp1251}};

// N is deduced from the array, so the whole of it is walked. The views point at the names' own
// characters, which last because the arrays passed here are constants.
template <typename T, std::size_t N>
std::vector<std::string_view> NamesOf(const NamedValue<T> (&values)[N]) {
  std::vector<std::string_view> names;
  for (const auto& value : values) names.push_back(value.Name);
  return names;
}

std::vector<std::string_view> TwilightNames() {
  std::vector<std::string_view> names;
  for (const Twilight& twilight : kTwilights) names.push_back(twilight.Name);
  return names;
}

// Compares the whole name, case included, so "CSV" or "cs" finds nothing. Empty leaves the message
// to the caller.
template <typename T, std::size_t N>
std::optional<T> ValueNamed(const NamedValue<T> (&values)[N], std::string_view name) {
  for (const auto& value : values) {
    if (value.Name == name) return value.Value;
  }
  return std::nullopt;
}

// A whole number from `least` to `most`, nothing else.
std::optional<int> WholeNumberIn(const std::string& text, int least, int most) {
  int number = 0;
  // from_chars takes no leading space or plus sign and stops at the first character that does not
  // fit, so the end must be checked too: "12x" reads 12 but ends early. An empty text, or a number
  // too large for int, comes back as an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < least || number > most)
    return std::nullopt;
  return number;
}

std::string Named(const CliOption& option) { return std::string(option.Name); }

ApplyResult ApplyDays(const CliOption& option, const std::string& value, CliOptions& options) {
  const auto days = WholeNumberIn(value, kMinDays, kMaxDays);
  if (!days) {
    return Named(option) + " takes a whole number from " + std::to_string(kMinDays) + " to " +
           std::to_string(kMaxDays);
  }
  // std::get throws when another command is held, so --days may come here only with a DaysCommand;
  // its row is marked for that use. The value is already checked, so a refused one leaves the old
  // count in place.
  std::get<DaysCommand>(options.Command).Days = *days;
  return std::nullopt;
}

// Format belongs to CliOptions itself, so no particular command need be held. A wrong value gives
// "--format takes text, csv, json, ics or svg".
ApplyResult ApplyFormat(const CliOption& option, const std::string& value, CliOptions& options) {
  const auto format = ValueNamed(kFormats, value);
  if (!format) return Named(option) + " takes " + ListText(NamesOf(kFormats));
  options.Format = *format;
  return std::nullopt;
}

// A chart's side in whole px.
ApplyResult ApplyChartSize(const CliOption& option, const std::string& value, int least,
                           std::optional<int>& size) {
  // Writes straight into the caller's field, so a refused value also clears a size set earlier.
  // The lower limit differs between width and height; the upper one is shared.
  size = WholeNumberIn(value, least, kMaxChartSize);
  if (!size) {
    return Named(option) + " takes whole pixels from " + std::to_string(least) + " to " +
           std::to_string(kMaxChartSize);
  }
  return std::nullopt;
}

ApplyResult ApplyWidth(const CliOption& option, const std::string& value, CliOptions& options) {
  return ApplyChartSize(option, value, kMinChartWidth, std::get<DaysCommand>(options.Command).ChartWidth);
}

ApplyResult ApplyHeight(const CliOption& option, const std::string& value, CliOptions& options) {
  return ApplyChartSize(option, value, kMinChartHeight, std::get<DaysCommand>(options.Command).ChartHeight);
}

// Only an empty name is refused. The file is not opened here, and "-" is stored like any other
// text.
ApplyResult ApplyOutput(const CliOption& option, const std::string& value, CliOptions& options) {
  if (value.empty()) return Named(option) + " needs a file name";
  options.OutputFile = value;
  return std::nullopt;
}

// An empty result from HorizonsNamed is the sign of a text it does not take. The result replaces
// what an earlier --twilight or --zenith left, since both write options.Horizons.
ApplyResult ApplyTwilight(const CliOption& option, const std::string& value, CliOptions& options) {
  options.Horizons = HorizonsNamed(value);
  if (options.Horizons.empty()) {
    return Named(option) + " takes " + ListText(TwilightNames()) + ", or a list of them and " +
           std::string(kSunHorizon) + " separated by commas (civil,nautical), or " +
           std::string(kAllHorizons);
  }
  return std::nullopt;
}

// Plain decimal degrees strictly between the zenith and the nadir.
ApplyResult ApplyZenith(const CliOption& option, const std::string& value, CliOptions& options) {
  double degrees = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), degrees);
  // The range test is a negated "and" so that a NaN, which from_chars can read from "nan", is
  // refused: both comparisons are false for it. The limits are excluded, so 0 and 180 fail and 96
  // passes.
  if (error != std::errc() || end != value.data() + value.size() || !(degrees > 0 && degrees < 180))
    return Named(option) + " takes decimal degrees greater than 0 and less than 180";
  // A single horizon replaces the whole list, in the same field that --twilight fills.
  options.Horizons = {ZenithHorizon(degrees)};
  return std::nullopt;
}

ApplyResult ApplyEncoding(const CliOption& option, const std::string& value, CliOptions& options) {
  const auto encoding = ValueNamed(kEncodings, value);
  if (!encoding) return Named(option) + " takes " + ListText(NamesOf(kEncodings));
  std::get<DaysCommand>(options.Command).Encoding = *encoding;
  return std::nullopt;
}

// The place options' texts are read by the place mode, which names what is wrong with them.
template <std::optional<std::string> PlaceOptionTexts::*Text>
ApplyResult ApplyPlaceText(const CliOption&, const std::string& value, CliOptions& options) {
  // The member pointer in the template gives each field its own function with the signature the
  // table needs. Any text is stored, even an empty one; a field without a value means the option
  // was not given.
  options.Place.*Text = value;
  return std::nullopt;
}

// The text has the form of a UTC offset, so UtcOffsetOf reads it, but here it is time after or
// before the event, not a zone: "-00:30" is half an hour before.
ApplyResult ApplyOffset(const CliOption& option, const std::string& value, CliOptions& options) {
  const auto offset = UtcOffsetOf(value);
  if (!offset)
    return Named(option) + " takes +HH:MM or -HH:MM up to 14 hours (-00:30), not " +
           platform::QuotedText(value);
  std::get<WaitCommand>(options.Command).Offset = *offset;
  return std::nullopt;
}

// The option has no value, so that parameter is ignored; being given is what counts.
ApplyResult ApplyPrint(const CliOption&, const std::string&, CliOptions& options) {
  std::get<WaitCommand>(options.Command).PrintOnly = true;
  return std::nullopt;
}

// An instant as --now and --at take it, or what is wrong with the text.
std::variant<date::sys_seconds, std::string> InstantOf(const CliOption& option, const std::string& value) {
  // Returns the instant when the text parses, otherwise the message under the option's own name,
  // so --now and --at share one reading and one wording.
  if (const auto instant = ParseIsoInstant(value)) return *instant;
  return Named(option) +
         " takes an instant YYYY-MM-DDTHH:MM with Z or its offset (2026-12-22T08:59+03:00), not " +
         platform::QuotedText(value);
}

ApplyResult ApplyNow(const CliOption& option, const std::string& value, CliOptions& options) {
  auto instant = InstantOf(option, value);
  // The variant is not const, so the message can be moved out. Past this return it must hold the
  // instant.
  if (auto* error = std::get_if<std::string>(&instant)) return std::move(*error);
  std::get<WaitCommand>(options.Command).Now = std::get<date::sys_seconds>(instant);
  return std::nullopt;
}

// Works as ApplyNow does, but needs a NowCommand held instead of a WaitCommand.
ApplyResult ApplyAt(const CliOption& option, const std::string& value, CliOptions& options) {
  auto instant = InstantOf(option, value);
  if (auto* error = std::get_if<std::string>(&instant)) return std::move(*error);
  std::get<NowCommand>(options.Command).At = std::get<date::sys_seconds>(instant);
  return std::nullopt;
}

ApplyResult ApplyHelp(const CliOption&, const std::string&, CliOptions& options) {
  options.Help = true;
  return std::nullopt;
}

// The lines of --help of the options whose text is long, each with its line end.
constexpr std::string_view kFormatHelp = R"(  --format text    the lines of the window's list (the default)
  --format csv     a header row date,latitude,longitude,zone,event,time,azimuth, then a row for each
                   event and each summary, in the order of the lines:
                     event    rise, set; dawn, dusk with --twilight or --zenith; crossing for an event
                              that starts or ends exactly on the horizon (its line has no prefix);
                              always_up, always_down, no_rise, no_set for the summaries
                     time     HH:MM since local midnight, hours past 23 kept (24:00); empty for a summary
                     azimuth  degrees from north through east, one decimal as the line shows it
  --format json    one array with an object a day: date, latitude, longitude, zone, zenith (degrees),
                   events (kind, hour, minute, azimuth as a number) and summary (a kind, or null)
                   In csv and json the date is YYYY-MM-DD (a year outside 0 to 9999 as a plain number);
                   the date, latitude, longitude and zone are the numbers the computation used, not the
                   texts as typed (31/4 stays 2000-04-31, computed as 1 May). Both are plain ASCII,
                   whatever --encoding says.
  --format ics     an iCalendar file (RFC 5545, UTF-8, CR LF) with the place mode: an event for each
                   rising and setting (dawn and dusk with --twilight or --zenith) of the days, at its
                   time in UTC, its azimuth in the description; each has a UID made of its date, its
                   kind and the place, so importing the same days again updates them
  --format svg     the daylight chart of the place mode's days (below), with --days 2 or more: the days
                   across, the local clock from 0 h at the bottom to 24 h at the top; the day from each
                   rising to its setting, the civil, nautical and astronomical twilights around it (the
                   same search as --twilight, so no --twilight or --zenith here), solar noon as a line,
                   the steps where the clocks change, the longest and the shortest day with their lengths
                   (or the polar day and night) and today marked. An SVG 1.1 document in UTF-8, whatever
                   --encoding says
)";

// In the help texts a description starts 19 characters in, and its later lines are indented by 19
// spaces; a longer option runs on after two spaces, as --utc-offset does. The last line needs its
// line end, since SectionLines joins the texts as they are.
constexpr std::string_view kOutputHelp =
    R"(  --output FILE    the output into FILE instead of stdout, in every format: written whole, through a
                   temporary file beside it that then takes its place, or not at all (after a fault or
                   bad usage FILE is as it was), keeping its owner and mode; "-" and /dev/stdout are
                   stdout, a character device or a pipe is written directly
)";

// The forms are equal in value: 55:45:21N is 55 + 45 / 60 + 21 / 3600 = 55.7558 degrees, and
// 33.8688S is -33.8688.
constexpr std::string_view kLatitudeHelp =
    R"(  --lat DEGREES    latitude: decimal degrees with a sign or a letter (55.7558, -33.8688, 33.8688S), or
                   degrees, minutes and seconds (55:45:21N, 55°45′21″N, 55d45m21sN); -90 to 90
)";

constexpr std::string_view kZoneHelp =
    R"(  --tz NAME        a zone of the system's time zone database (Europe/Berlin, Asia/Kolkata): each time is
                   that zone's clock at the event, right on the days the clocks change (a day of 23 or 25
                   hours has every event between its two midnights once). Without --lat and --lon, the
                   zone's own place from zone1970.tab, else zone.tab (Europe/Oslo), or the place of the
                   zone an old name links to (Asia/Calcutta); the output shows its coordinates
)";

// The sign runs against the ZONE argument of the six texts: +05:30 is a clock ahead of UTC, while
// ZONE counts the hours a clock lags and is negative in the east. The last line speaks of --tz
// too, so this row belongs after that one.
constexpr std::string_view kUtcOffsetHelp =
    R"(  --utc-offset +HH:MM  a fixed offset from UTC instead, -14:00 to +14:00 (+05:30, -03:30)
                   Neither --tz nor --utc-offset: the system's local zone (TZ when it is set)
)";

// The order of the sources matters to users: their own file comes before the zone database, so a
// line there overrides a city of the same name.
constexpr std::string_view kPlaceHelp =
    R"(  --place NAME     the place and zone of a name instead of --lat, --lon and --tz: first a line of the
                   user's $XDG_CONFIG_HOME/tavrel/places.txt (~/.config/tavrel/places.txt), one place
                   a line as name, latitude, longitude, zone, separated by commas or tabs, each as
                   --lat, --lon and --tz or --utc-offset take it (Hut, 46:33N, 7:58E, Europe/Zurich;
                   # starts a comment); then a city of the zone database's zone1970.tab, then
                   zone.tab (Moscow, "Sao Paulo" or "São Paulo", "new york"), then the database's
                   old names (Kiev, Saigon) at their zone's place. Names match without case,
                   accents, spaces, underscores, hyphens, apostrophes or full stops ("St. John's",
                   "port au prince"); a name of several places takes the first and names the
                   others on stderr; a bad line of the file is named on stderr with its number,
                   and the good ones still serve. --tz or
                   --utc-offset still sets the clock. The output's place is the file's path or the
                   table, and now shows the name
)";

constexpr std::string_view kElevationHelp =
    R"(  --elevation METRES  the observer's height above the land around, 0 to 10000: every search of the
                   place mode takes the horizon lower by its dip, acos(R / (R + h)) with R = 6371 km
                   (1.24 degrees at 1500 m); the json's zenith stays the one asked for
)";

constexpr std::string_view kAtHelp =
    "  --at INSTANT     the instant instead of the clock's now, as wait's --now takes it\n";

// After the twilights' zenith distances: what the photographers' two hours are.
constexpr std::string_view kHoursHelp =
    R"(                   zenith; golden and blue: the photographers' hours by their outer edges
                   at +6 and -4 degrees of altitude; the golden hour runs from +6 to -4,
                   the blue hour from -4 to -6, where civil twilight ends; the morning's
                   edge is dawn, the evening's dusk, as for the twilights. A list separated
                   by commas searches each in the one pass over the days, sun for the rising
                   and setting, all for the six (civil,nautical; sun,golden): each event names
                   its horizon (json "horizon", the csv column horizon), each horizon has its
                   summary and horizon_length; wait waits for the first of them
)";

// Here "that time" is the event's time with the offset added, so this text must stay behind that
// of --offset.
constexpr std::string_view kPrintHelp =
    R"(  --print          print that time as the json's "time" does (2026-12-22T15:28+03:00) and exit at once
)";

constexpr std::string_view kNowHelp =
    R"(  --now INSTANT    look from this instant instead of the clock's, with Z or its offset
                   (2026-12-22T12:00+03:00, 2026-12-22T09:00Z); a sleep still ends at the event
)";

// The order of the rows is the order of the help within a section. Limits are turned into text
// from the constants the Apply functions test against, so the two agree.
std::vector<CliOption> MakeTable() {
  const std::string minDays = std::to_string(kMinDays);
  const std::string maxDays = std::to_string(kMaxDays);
  const std::string firstYear = std::to_string(engine::kGregorianYear);
  std::vector<std::string_view> twilightZeniths;
  std::vector<std::string> zenithTexts;
  for (const Twilight& twilight : kTwilights) zenithTexts.push_back(DecimalText(twilight.ZenithDegrees, 3));
  // A second loop, because the views must be taken after zenithTexts has stopped growing:
  // push_back can move the strings to new memory and leave earlier views dangling.
  for (const std::string& text : zenithTexts) twilightZeniths.push_back(text);
  const std::string size = "the chart's size in pixels, " + std::to_string(kMinChartWidth) + " to " +
                           std::to_string(kMaxChartSize) + " wide and " + std::to_string(kMinChartHeight) +
                           " to " + std::to_string(kMaxChartSize) + " high (" +
                           std::to_string(kDefaultChartWidth) + " by " + std::to_string(kDefaultChartHeight) +
                           ")";
  // Serves both as the value's form in the synopsis and as the heading of the option's help;
  // "[,...]" stands for further names after commas.
  const std::string twilight = AlternativesText(TwilightNames()) + "|" + std::string(kSunHorizon) + "|" +
                               std::string(kAllHorizons) + "[,...]";
  using enum OptionUse;
  // An empty second field marks an option without a value, such as --print. --height has an empty
  // help text because that of --width covers both, and --help has neither text nor section. Names
  // must be unique, since a lookup stops at the first match.
  return {
      {"--days", "N", Days, ApplyDays, "", HelpSection::Days,
       "  --days N         N consecutive days from the date, " + minDays + " to " + maxDays +
           " (a real Gregorian date from " + firstYear + " on)\n"},
      {"--format", AlternativesText(NamesOf(kFormats)), Days, ApplyFormat, "", HelpSection::Days,
       std::string(kFormatHelp)},
      {"--width", "PX", Days, ApplyWidth, "", HelpSection::Days,
       "  --width PX, --height PX\n                   " + size + "\n"},
      {"--height", "PX", Days, ApplyHeight, "", HelpSection::Days, ""},
      {"--output", "FILE", Any, ApplyOutput, "", HelpSection::Days, std::string(kOutputHelp)},
      {"--twilight", twilight, Any, ApplyTwilight, "horizon", HelpSection::Days,
       "  --twilight " + twilight + "\n                   the same search for the sun's centre at " +
           ListText(twilightZeniths) + " degrees from the\n" + std::string(kHoursHelp)},
      {"--zenith", "DEGREES", Any, ApplyZenith, "horizon", HelpSection::Days,
       "  --zenith DEGREES any other zenith distance, greater than 0 and less than 180\n"},
      {"--encoding", AlternativesText(NamesOf(kEncodings)), Days, ApplyEncoding, "", HelpSection::Days,
       "  --encoding cp1251  the text in Windows-1251 with CR LF, the bytes of the results file DATA.TXT\n"},
      {"--lat", "DEGREES", Any, ApplyPlaceText<&PlaceOptionTexts::Latitude>, "", HelpSection::Place,
       std::string(kLatitudeHelp)},
      {"--lon", "DEGREES", Any, ApplyPlaceText<&PlaceOptionTexts::Longitude>, "", HelpSection::Place,
       "  --lon DEGREES    longitude the same way with E or W (37.6173, 151.2093E, 70:40:00W); -180 to "
       "180\n"},
      {"--tz", "NAME", Any, ApplyPlaceText<&PlaceOptionTexts::Zone>, "", HelpSection::Place,
       std::string(kZoneHelp)},
      {"--utc-offset", "+HH:MM", Any, ApplyPlaceText<&PlaceOptionTexts::UtcOffset>, "", HelpSection::Place,
       std::string(kUtcOffsetHelp)},
      {"--place", "NAME", Any, ApplyPlaceText<&PlaceOptionTexts::Name>, "", HelpSection::Place,
       std::string(kPlaceHelp)},
      {"--elevation", "METRES", Any, ApplyPlaceText<&PlaceOptionTexts::Elevation>, "", HelpSection::Place,
       std::string(kElevationHelp)},
      {"--date", "YYYY-MM-DD", Days, ApplyPlaceText<&PlaceOptionTexts::Date>, "", HelpSection::Place,
       "  --date YYYY-MM-DD  the first day, from " + firstYear +
           "; today on the zone's clock when not given\n"},
      {"--offset", "+HH:MM|-HH:MM", OptionUse::Wait, ApplyOffset, "", HelpSection::Wait,
       "  --offset +HH:MM  after the event, -HH:MM before it, up to 14 hours\n"},
      {"--print", "", OptionUse::Wait, ApplyPrint, "", HelpSection::Wait, std::string(kPrintHelp)},
      {"--now", "INSTANT", OptionUse::Wait, ApplyNow, "", HelpSection::Wait, std::string(kNowHelp)},
      {"--at", "INSTANT", OptionUse::Now, ApplyAt, "", HelpSection::Now, std::string(kAtHelp)},
      {"--help", "", Any, ApplyHelp, "", HelpSection::None, ""},
  };
}

}  // namespace

// An option without a value gives its bare name, "--print"; with one, the form follows, "--days
// N".
std::string CliOption::Synopsis() const {
  return Value.empty() ? std::string(Name) : std::string(Name) + " " + Value;
}

std::span<const CliOption> CliOptionTable() {
  // Built once, on the first call, and constant from then on, so spans and pointers into it stay
  // valid while the program runs normally.
  static const std::vector<CliOption> table = MakeTable();
  return table;
}

// The name is compared whole, with its dashes, so "days" and "-h" both give null. The local table
// is a span over the static vector, so the returned pointer outlives this call.
const CliOption* CliOptionNamed(std::string_view name) {
  const auto table = CliOptionTable();
  const auto found =
      std::find_if(table.begin(), table.end(), [&](const CliOption& option) { return option.Name == name; });
  return found == table.end() ? nullptr : &*found;
}

std::vector<const CliOption*> CliOptionGroup(std::string_view group) {
  std::vector<const CliOption*> members;
  for (const CliOption& option : CliOptionTable()) {
    // Rows outside any group carry an empty Group, so an empty request must match nothing, or it
    // would gather them as if they excluded one another. The group "horizon" gives --twilight and
    // --zenith.
    if (!group.empty() && option.Group == group) members.push_back(&option);
  }
  return members;
}

std::string AlternativesText(std::span<const std::string_view> names) {
  std::string text;
  for (const std::string_view name : names) {
    if (!text.empty()) text += '|';
    text += name;
  }
  return text;
}

std::string ListText(std::span<const std::string_view> names) {
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    // The last name is joined with " or ", those before it with a comma: "utf-8 or cp1251", "text,
    // csv, json, ics or svg". A single name stands alone, and no names give an empty text.
    if (k > 0) text += k + 1 == names.size() ? " or " : ", ";
    text += names[k];
  }
  return text;
}

// Reads the same kWaitEvents as WaitEventOf, so the wait synopsis lists exactly the names that are
// accepted.
std::vector<std::string_view> WaitEventNames() { return NamesOf(kWaitEvents); }

std::optional<WaitEvent> WaitEventOf(std::string_view name) { return ValueNamed(kWaitEvents, name); }

}  // namespace tavrel

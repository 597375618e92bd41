/*
 * Turns the command line into CliOptions, or into one error message. ParseCliOptions goes through
 * the arguments once, from left to right: TakesAValue tells which names are options with a value,
 * and ApplyOption checks each value and stores it. Rules that involve several options wait until
 * the loop is over, because options may come in any order. The result is one of three modes: a
 * wait, the days of a place, or the six field texts. Place texts and field texts are stored as
 * typed and not checked here. The usage and help texts stand at the end and have to be kept in
 * step with the parser.
 */
#include "almanac/cli/cli_options.h"

#include <charconv>

#include "almanac/chart/daylight_chart.h"
#include "almanac/input_fields.h"
#include "engine/constants.h"

namespace tavrel {
namespace {

// The whole text has to be the number: from_chars skips no blanks and takes no plus sign, so " 5",
// "+5" and "5x" are refused. A number too large for an int comes back as an error, not as a
// wrapped value. The caller words the message.
std::optional<int> ParseDays(const std::string& text) {
  int days = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
  if (error != std::errc() || end != text.data() + text.size() || days < kMinDays || days > kMaxDays)
    return std::nullopt;
  return days;
}

// A chart's side in whole px.
std::optional<int> ParseChartSize(const std::string& text, int least) {
  // Read by the same strict rules as ParseDays; `least` differs between width and height, while
  // the upper limit is shared.
  int size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (error != std::errc() || end != text.data() + text.size() || size < least || size > kMaxChartSize)
    return std::nullopt;
  return size;
}

// Names match exactly, in lower case. A new name also needs a place in the message in ApplyOption
// and in the usage text.
std::optional<OutputEncoding> ParseEncoding(const std::string& text) {
  if (text == "utf-8") return OutputEncoding::Utf8;
  if (text == "cp1251") return OutputEncoding::Cp1251;
  return std::nullopt;
}

// An empty result means an unknown name, not a default; a format left out on the command line does
// not come through here.
std::optional<OutputFormat> ParseFormat(const std::string& text) {
  if (text == "text") return OutputFormat::Text;
  if (text == "csv") return OutputFormat::Csv;
  if (text == "json") return OutputFormat::Json;
  if (text == "ics") return OutputFormat::Ics;
  if (text == "svg") return OutputFormat::Svg;
  return std::nullopt;
}

// Gives the named twilight as a zenith distance in degrees, so from here on --twilight civil and a
// --zenith of the same number are the same request.
std::optional<double> ParseTwilight(const std::string& text) {
  if (text == "civil") return engine::kCivilTwilightZenith;
  if (text == "nautical") return engine::kNauticalTwilightZenith;
  if (text == "astronomical") return engine::kAstronomicalTwilightZenith;
  return std::nullopt;
}

// Plain decimal degrees strictly between the zenith and the nadir.
std::optional<double> ParseZenith(const std::string& text) {
  double degrees = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), degrees);
  // Written as a negated range test so that "nan", which from_chars accepts, fails too:
  // comparisons with NaN are false. Both bounds are excluded, so 0 and 180 are refused and 90.5
  // passes.
  if (error != std::errc() || end != text.data() + text.size() || !(degrees > 0 && degrees < 180)) {
    return std::nullopt;
  }
  return degrees;
}

// Where a place option's text goes; the place mode reads it.
std::optional<std::string>* PlaceTextOf(const std::string& name, PlaceTexts& place) {
  // The pointer leads into `place`, so the caller can store the text through it; null means that
  // `name` is no place option. Whether the text makes sense as a latitude, zone or date is not
  // looked at here.
  if (name == "--lat") return &place.Latitude;
  if (name == "--lon") return &place.Longitude;
  if (name == "--tz") return &place.Zone;
  if (name == "--utc-offset") return &place.UtcOffset;
  if (name == "--date") return &place.Date;
  return nullptr;
}

// Stores the value of option `name` in `options`; returns what was wrong, or nothing.
std::optional<std::string> ApplyOption(const std::string& name, const std::string& value,
                                       CliOptions& options) {
  // A repeated option overwrites the earlier value here, so the last one given counts.
  if (auto* text = PlaceTextOf(name, options.Place)) {
    *text = value;
  } else if (IsWaitOption(name)) {
    // Wait is set before the options are read, so this test does not depend on where the option
    // stands.
    if (!options.Wait) return name + " goes only with wait";
    return ApplyWaitOption(name, value, *options.Wait);
  } else if (name == "--days") {
    // The value is stored once it has passed its check, so a refused one leaves `options.Days` as
    // it was.
    const auto days = ParseDays(value);
    if (!days) {
      return "--days takes a whole number from " + std::to_string(kMinDays) + " to " +
             std::to_string(kMaxDays);
    }
    options.Days = *days;
  } else if (name == "--encoding") {
    const auto encoding = ParseEncoding(value);
    if (!encoding) return "--encoding takes utf-8 or cp1251";
    options.Encoding = *encoding;
  } else if (name == "--format") {
    const auto format = ParseFormat(value);
    if (!format) return "--format takes text, csv, json, ics or svg";
    options.Format = *format;
  } else if (name == "--width" || name == "--height") {
    // The two sides share one branch; the flag picks both the least size and, further down, the
    // field that receives the value.
    const bool width = name == "--width";
    const int least = width ? kMinChartWidth : kMinChartHeight;
    const auto size = ParseChartSize(value, least);
    if (!size)
      return name + " takes whole pixels from " + std::to_string(least) + " to " +
             std::to_string(kMaxChartSize);
    (width ? options.ChartWidth : options.ChartHeight) = size;
  } else if (name == "--output") {
    // Catches "--output=" as well as an empty argument after --output.
    if (value.empty()) return "--output needs a file name";
    options.OutputFile = value;
  } else if (name == "--twilight") {
    // Lands in the same field as --zenith, which is why ParseCliOptions refuses the two together.
    const auto zenith = ParseTwilight(value);
    if (!zenith) return "--twilight takes civil, nautical or astronomical";
    options.ZenithDegrees = zenith;
  } else {  // --zenith
    // Any name not matched above ends up here. That holds because ParseCliOptions lets through
    // just the names TakesAValue knows, so a new option needs a branch above as well as an entry
    // there; otherwise its value would be read as a zenith distance.
    const auto zenith = ParseZenith(value);
    if (!zenith) return "--zenith takes decimal degrees greater than 0 and less than 180";
    options.ZenithDegrees = zenith;
  }
  return std::nullopt;
}

// Asked before a value is taken, so that an unknown option is reported as such and does not
// swallow the argument after it. The local PlaceTexts is a scratch object: PlaceTextOf needs
// something to point into, and just the null test matters.
bool TakesAValue(const std::string& name) {
  PlaceTexts place;
  return PlaceTextOf(name, place) || IsWaitOption(name) || name == "--days" || name == "--encoding" ||
         name == "--format" || name == "--twilight" || name == "--zenith" || name == "--width" ||
         name == "--height" || name == "--output";
}

// Empty Options is what marks a failed parse; the caller prints the message together with the
// usage text.
CliParse Failure(std::string error) { return {std::nullopt, std::move(error)}; }

// "0, 0, 0, 1, 1, 1997": the minimum of each field, in the order of the arguments.
std::string FieldMinimums() {
  std::string text;
  for (const platform::SpinLimits& field : kInputFields) {
    // The comma goes in front of each number but the first, so the list has none at its end.
    if (!text.empty()) text += ", ";
    text += std::to_string(field.Minimum);
  }
  return text;
}

// The options of the days' output, which a wait has no use for.
bool IsDaysOption(const std::string& name) {
  // These are refused by name while a wait is parsed. --output is not among them, so a wait
  // accepts it.
  return name == "--days" || name == "--format" || name == "--encoding" || name == "--date";
}

// What is wrong with the chart's options, or nothing: a chart draws the days of a place.
std::optional<std::string> ChartMisuse(const CliOptions& options, bool fieldsGiven) {
  // Without a drawing a size has no use, so it is refused rather than ignored.
  if (options.Format != OutputFormat::Svg) {
    if (options.ChartWidth || options.ChartHeight) return "--width and --height go with --format svg";
    return std::nullopt;
  }
  // A chart needs a place option even when no field texts are given, so "--format svg --days 30"
  // alone is refused here.
  if (fieldsGiven || !options.Place.AnyGiven())
    return "--format svg draws the place mode's days (--lat and --lon, or --tz), not the six field texts";
  // Runs after the loop, so the number of days is final whether --days came before or after
  // --format.
  if (options.Days < 2) return "--format svg needs --days 2 or more";
  if (options.ZenithDegrees) return "--format svg draws all three twilights: no --twilight or --zenith";
  return std::nullopt;
}

}  // namespace

// Works in three steps: a leading "wait" with its event, then the loop over the remaining
// arguments, then the checks that need all of them. The first problem found ends the parse with
// its message, so of several mistakes the leftmost in the loop is reported.
CliParse ParseCliOptions(const std::vector<std::string>& args) {
  CliOptions options;
  std::vector<std::string> fields;
  std::string horizonOption;  // --twilight or --zenith, whichever came; they exclude each other
  bool optionsEnded = false;
  std::size_t i = 0;
  // "wait" counts as a command just in first place; further on it would be one of the field texts.
  if (!args.empty() && args[0] == "wait") {
    // The size test comes first, as a lone "wait" has no args[1] to read.
    const auto event = args.size() > 1 ? WaitEventOf(args[1]) : std::nullopt;
    if (!event) {
      return Failure(args.size() > 1 ? "wait takes rise, set, dawn, dusk or noon, not \"" + args[1] + "\""
                                     : "wait needs an event: rise, set, dawn, dusk or noon");
    }
    // Has to happen before the loop: --print, the wait options and the refusal of the days'
    // options all test whether Wait is set.
    options.Wait.emplace();
    options.Wait->Event = *event;
    options.Wait->EventName = args[1];
    // Skips the command and its event, which would otherwise be collected as field texts.
    i = 2;
  }
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Just a double dash at the very start makes an option, so a negative number such as -37 is a
    // field text without further ado. After a bare "--" the rest are field texts whatever they
    // look like.
    if (optionsEnded || arg.rfind("--", 0) != 0) {
      fields.push_back(arg);
      continue;
    }
    // The first "--" is dropped; a second one is taken by the branch above and becomes a field
    // text.
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help") {
      // Returns at once, so neither the arguments after it nor the checks below the loop can turn
      // a request for help into an error. A mistake to its left has been reported already.
      options.Help = true;
      return {options, ""};
    }
    // A switch without a value, so it is handled before the name is split from a value and the
    // next argument is left alone.
    if (arg == "--print") {
      if (!options.Wait) return Failure("--print goes only with wait");
      options.Wait->PrintOnly = true;
      continue;
    }
    // Splits at the first equals sign, so a value may contain more of them: "--output=a=b" names
    // the file "a=b". Without one, `equals` is npos and substr yields the whole argument.
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (!TakesAValue(name)) return Failure("unknown option " + arg);
    // Checked before the value is fetched, so "wait set --days" is told that --days does not
    // belong there, not that it lacks a value.
    if (options.Wait && IsDaysOption(name))
      return Failure("wait takes no " + name + ": it looks from now, or --now, for the next event");
    std::string value;
    // An equals sign settles it even with nothing after it: "--date=" passes on an empty value and
    // leaves the next argument alone.
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // Takes the next argument whatever it looks like, which lets "--lat -33.8688" work. It also
      // means that in "--days --format" the text "--format" is the value of --days, and ParseDays
      // refuses it. The increment keeps the loop from reading the value again.
      value = args[++i];
    } else {
      return Failure(name + " needs a value");
    }
    if (name == "--twilight" || name == "--zenith") {
      // The same option twice is allowed and the later value counts; it is the mix of the two that
      // is refused, as both write ZenithDegrees.
      if (!horizonOption.empty() && horizonOption != name)
        return Failure("--twilight and --zenith exclude each other");
      horizonOption = name;
    }
    if (const auto error = ApplyOption(name, value, options)) return Failure(*error);
  }
  // Waits for the end of the loop so that "--width 900 --format svg" is as good as the reverse
  // order.
  if (const auto misuse = ChartMisuse(options, !fields.empty())) return Failure(*misuse);
  if (options.Wait) {
    // A wait works from a place, so texts left over after the event are an error and not ignored.
    if (!fields.empty()) return Failure("wait takes the place options, not the six field texts");
    // Dawn and dusk are the ends of civil twilight unless told otherwise.
    const bool twilightEvent =
        options.Wait->Event == WaitEvent::Dawn || options.Wait->Event == WaitEvent::Dusk;
    // Filled in after the loop, so a --twilight or --zenith given anywhere on the line wins. For
    // rise, set and noon the field stays empty unless given, and RunOptions then uses the engine's
    // own horizon.
    if (twilightEvent && !options.ZenithDegrees) options.ZenithDegrees = engine::kCivilTwilightZenith;
    return {options, ""};
  }
  // Place mode returns here, so the calendar check and the count of the texts below concern the
  // field mode alone.
  if (options.Place.AnyGiven()) {
    if (!fields.empty()) return Failure("the place options and the six field texts exclude each other");
    return {options, ""};
  }
  // Reached without any place option. It comes before the count, so a calendar asked for with six
  // texts, or with none, is told about the missing place.
  if (options.Format == OutputFormat::Ics)
    return Failure("--format ics needs a place: --lat and --lon, or --tz");
  // Exactly as many as FieldTexts holds; more are refused just like fewer.
  if (fields.size() != options.FieldTexts.size()) return Failure("six field texts are needed");
  // Kept in the order typed, since InputOf pairs each text with its field by index.
  for (std::size_t k = 0; k < fields.size(); ++k) options.FieldTexts[k] = fields[k];
  return {options, ""};
}

// Kept to one line, because it is printed after the error message on the same line. HelpText opens
// with it too, so a change here shows in both.
std::string UsageText() {
  return "usage: tavrel-cli [--days N] [--format text|csv|json|ics|svg [--width PX] [--height PX]] "
         "[--twilight civil|nautical|astronomical | --zenith DEGREES] [--encoding utf-8|cp1251] "
         "[--output FILE] ([--] LATITUDE LONGITUDE ZONE DAY MONTH YEAR | "
         "--lat DEGREES --lon DEGREES [--tz NAME | --utc-offset +HH:MM] [--date YYYY-MM-DD] | "
         "--tz NAME [--date YYYY-MM-DD])";
}

// The counterpart for the wait command, with its own options and without those IsDaysOption
// refuses.
std::string WaitUsageText() {
  return "usage: tavrel-cli wait rise|set|dawn|dusk|noon [--offset +HH:MM|-HH:MM] [--print] [--now INSTANT] "
         "[--lat DEGREES --lon DEGREES] [--tz NAME | --utc-offset +HH:MM] "
         "[--twilight civil|nautical|astronomical | --zenith DEGREES]";
}

std::string HelpText() {
  // The raw text is interrupted where a value comes from the code: the minimums, the limits of
  // --days and the first Gregorian year follow their constants. The chart's sizes and the twilight
  // degrees are typed into the text and must be changed by hand along with theirs. A raw string
  // ends at the first closing parenthesis followed by a quote, so "minimum (" closes one piece and
  // the next opens with the matching parenthesis. That pair of characters must not occur inside
  // the text itself.
  return UsageText() + "\n" + WaitUsageText() + R"(

Prints the almanac of the day: each rising and setting of the sun's centre at zenith distance
90.833 degrees, found hour by hour, with its clock time and azimuth, and a summary when the sun
does not rise or does not set. Each of the six arguments is a field's text as typed into the
window; a text that is no number gives the field's minimum ()" +
         FieldMinimums() + R"(). ZONE is the
hours local clock time lags universal time: a place east of Greenwich has a negative zone.

  --days N         N consecutive days from the date, )" +
         std::to_string(kMinDays) + " to " + std::to_string(kMaxDays) + " (a real Gregorian date from " +
         std::to_string(engine::kGregorianYear) +
         R"( on)
  --format text    the lines of the window's list (the default)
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
  --width PX, --height PX
                   the chart's size in pixels, 720 to 10000 wide and 320 to 10000 high (900 by 450)
  --output FILE    the output into FILE instead of stdout, in every format: written whole, through a
                   temporary file beside it that then takes its place, or not at all (after a fault or
                   bad usage FILE is as it was)
  --twilight civil|nautical|astronomical
                   the same search for the sun's centre at 96, 102 or 108 degrees from the zenith
  --zenith DEGREES any other zenith distance, greater than 0 and less than 180
  --encoding cp1251  the text in Windows-1251 with CR LF, the bytes of the results file DATA.TXT

Place mode, instead of the six texts: a real place on a real clock.
  --lat DEGREES    latitude: decimal degrees with a sign or a letter (55.7558, -33.8688, 33.8688S), or
                   degrees, minutes and seconds (55:45:21N, 55°45′21″N, 55d45m21sN); -90 to 90
  --lon DEGREES    longitude the same way with E or W (37.6173, 151.2093E, 70:40:00W); -180 to 180
  --tz NAME        a zone of the system's time zone database (Europe/Berlin, Asia/Kolkata): each time is
                   that zone's clock at the event, right on the days the clocks change (a day of 23 or 25
                   hours has every event between its two midnights once). Without --lat and --lon, the
                   zone's own place from zone1970.tab, else zone.tab (Europe/Oslo), or the place of the
                   zone an old name links to (Asia/Calcutta); the output shows its coordinates
  --utc-offset +HH:MM  a fixed offset from UTC instead, -14:00 to +14:00 (+05:30, -03:30)
                   Neither --tz nor --utc-offset: the system's local zone (TZ when it is set)
  --date YYYY-MM-DD  the first day, from 1583; today on the zone's clock when not given
  The text has the window's lines, the header with the decimal degrees and the zone's name or offset.
  csv adds the columns local_time (ISO 8601 with the offset, 2026-12-22T08:59+03:00), noon (the sun's
  transit the same way), day_length and place; json adds to each event "time", and to each day "noon",
  "day_length" and "place". day_length is the minutes from the rising to the setting when the day has one
  of each in that order, 0 when the sun stays down, 1440 when it stays up, otherwise null (empty in csv);
  latitude and longitude are decimal degrees, zone the zone's name or offset, and place "zone1970.tab"
  or "zone.tab" when the place is the zone's own, else "given".
  Examples:
    tavrel-cli --tz Asia/Kolkata
    tavrel-cli --lat 55.7558 --lon 37.6173 --tz Europe/Moscow --date 2026-12-22
    tavrel-cli --lat 33.8688S --lon 151.2093E --tz Australia/Sydney --days 366 --format csv
    tavrel-cli --lat 47:34N --lon 52:43W --utc-offset -03:30 --format json
    tavrel-cli --lat 69.65 --lon 18.96 --tz Europe/Oslo --date 2026-01-01 --days 365 --format svg >tromso.svg
    tavrel-cli --tz Europe/Moscow --days 365 --format svg --width 1200 --height 600 --output moscow.svg

wait sleeps until the next event of the place plus the offset after now, then exits 0: the first
whose time plus the offset lies after now, so at noon "wait set" is this evening's setting and at
17:00 tomorrow's. dawn and dusk are the ends of civil twilight unless --twilight or --zenith says
otherwise (rise and set then mean the same crossings); noon is the sun's transit. The sleep follows
the wall clock's instant, so a suspend or a change of the clock does not make it late.
  --offset +HH:MM  after the event, -HH:MM before it, up to 14 hours
  --print          print that time as the json's "time" does (2026-12-22T15:28+03:00) and exit at once
  --now INSTANT    look from this instant instead of the clock's, with Z or its offset
                   (2026-12-22T12:00+03:00, 2026-12-22T09:00Z); a sleep still ends at the event
Exit status of wait: 0 at the event; 3, with one line on stderr, when no such event falls within 366
days; 130 after SIGINT, 143 after SIGTERM; 1 after a floating-point fault; 2 on bad usage.

Examples:
  tavrel-cli wait set --offset -00:30 --tz Europe/Moscow && porch-light on
  5 0 * * *  tavrel-cli wait set --offset -00:30 --lat 55.7558 --lon 37.6173 --tz Europe/Moscow && porch-light on
               (a crontab line: from five past midnight, it starts the light 30 minutes before sunset)
  tavrel-cli --tz Europe/Moscow --date 2027-01-01 --days 365 --format ics > sun-2027.ics

Exit status: 0; 1 after a floating-point fault, with the message on stderr and what was complete
printed (the lines or rows before it; in json and ics the whole days before it, still one valid
array or calendar; of a chart nothing), or when --output cannot write its file, with one line on
stderr; 2 on bad usage, a place option that is wrong or place options with the six texts, with one
line on stderr.)";
}

}  // namespace tavrel

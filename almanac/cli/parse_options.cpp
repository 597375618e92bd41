/*
 * Turns the argument words into either options or the text of what was wrong. The first word may
 * choose the wait or now command; a loop then looks up each option word, checks it against the
 * command and its group, and lets its table entry store the value, while other words pile up as
 * field texts. Rules that span several options wait until the loop is over, since options may come
 * in any order.
 */
#include "almanac/cli/parse_options.h"

#include <map>

#include "almanac/cli/option_table.h"
#include "platform/text/quoted_text.h"

namespace tavrel {
namespace {

CliParse Failure(std::string error) { return {std::nullopt, std::move(error)}; }

// `wait EVENT` at the start of the arguments; returns what was wrong, or nothing.
std::optional<std::string> StartWait(const std::vector<std::string>& args, CliOptions& options) {
  // The event must be the very next word, so an option put between wait and its event is refused
  // as an event. The size test keeps args[1] from being read when wait stands alone.
  const auto event = args.size() > 1 ? WaitEventOf(args[1]) : std::nullopt;
  const std::string events = ListText(WaitEventNames());
  if (!event) {
    return args.size() > 1 ? "wait takes " + events + ", not " + platform::QuotedText(args[1])
                           : "wait needs an event: " + events;
  }
  WaitCommand wait;
  wait.Event = *event;
  wait.EventName = args[1];
  options.Command = std::move(wait);
  return std::nullopt;
}

// The options of the days that now also takes: its two forms and the file.
bool NowTakes(const CliOption& option) { return option.Use != OptionUse::Days || option.Name == "--format"; }

// "--twilight and --zenith exclude each other".
std::string ExclusionText(std::string_view group) {
  std::string text;
  for (const CliOption* option : CliOptionGroup(group)) {
    if (!text.empty()) text += " and ";
    text += option->Name;
  }
  return text + " exclude each other";
}

// What is wrong with the chart's options, or nothing: a chart draws the days of a place.
std::optional<std::string> ChartMisuse(const CliOptions& options, const DaysCommand& days, bool fieldsGiven) {
  // Other formats end here: they refuse a chart size and skip the rules below, which hold for svg
  // alone.
  if (options.Format != OutputFormat::Svg) {
    if (days.ChartWidth || days.ChartHeight) return "--width and --height go with --format svg";
    return std::nullopt;
  }
  if (fieldsGiven || !options.Place.AnyGiven())
    return "--format svg draws the place mode's days (--lat and --lon, or --tz), not the six field texts";
  if (days.Days < 2) return "--format svg needs --days 2 or more";
  if (!options.Horizons.empty()) return "--format svg draws all three twilights: no --twilight or --zenith";
  return std::nullopt;
}

// What the options and the texts ask for together, once all are read.
CliParse Finished(CliOptions options, const std::vector<std::string>& fields) {
  if (std::holds_alternative<NowCommand>(options.Command)) {
    if (!fields.empty()) return Failure("now takes the place options, not the six field texts");
    // Of the days' own options now lets --format through, so the values it can't print have to be
    // refused here.
    if (options.Format != OutputFormat::Text && options.Format != OutputFormat::Json)
      return Failure("now prints --format text or json");
    return {options, ""};
  }
  if (const auto* wait = std::get_if<WaitCommand>(&options.Command)) {
    if (!fields.empty()) return Failure("wait takes the place options, not the six field texts");
    // Dawn and dusk are the ends of civil twilight unless told otherwise.
    const bool twilightEvent = wait->Event == WaitEvent::Dawn || wait->Event == WaitEvent::Dusk;
    if (twilightEvent && options.Horizons.empty()) options.Horizons = HorizonsNamed(kTwilights[0].Name);
    return {options, ""};
  }
  DaysCommand& days = std::get<DaysCommand>(options.Command);
  // Comes before the place test, so that svg without a place gets the chart's message and not the
  // one about six texts.
  if (const auto misuse = ChartMisuse(options, days, !fields.empty())) return Failure(*misuse);
  if (options.Place.AnyGiven()) {
    if (!fields.empty()) return Failure("the place options and the six field texts exclude each other");
    return {options, ""};
  }
  if (options.Format == OutputFormat::Ics)
    return Failure("--format ics needs a place: --lat and --lon, or --tz");
  if (options.Horizons.size() > 1)
    return Failure("the six field texts take one twilight or --zenith; a list of horizons needs a place");
  // Too few and too many texts both stop here, which keeps the index below within FieldTexts.
  if (fields.size() != days.FieldTexts.size()) return Failure("six field texts are needed");
  for (std::size_t k = 0; k < fields.size(); ++k) days.FieldTexts[k] = fields[k];
  return {options, ""};
}

}  // namespace

CliParse ParseCliOptions(const std::vector<std::string>& args) {
  CliOptions options;
  std::vector<std::string> fields;
  std::map<std::string_view, std::string_view> groupTaken;  // the option of each group that came
  bool optionsEnded = false;
  std::size_t i = 0;
  if (!args.empty() && args[0] == "wait") {
    if (const auto error = StartWait(args, options)) return Failure(*error);
    i = 2;
  } else if (!args.empty() && args[0] == "now") {
    options.Command = NowCommand{};
    i = 1;
  }
  const bool now = std::holds_alternative<NowCommand>(options.Command);
  const bool wait = std::holds_alternative<WaitCommand>(options.Command);
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // -h is --help, as most programs take it; any other word of one dash is a field text ("-5").
    if (!optionsEnded && arg == "-h") {
      options.Help = true;
      return {options, ""};
    }
    if (optionsEnded || arg.rfind("--", 0) != 0) {
      fields.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    // Without an equals sign the position is npos and substr takes the whole word; --days=3 is
    // looked up as --days.
    const CliOption* option = CliOptionNamed(std::string_view(arg).substr(0, equals));
    // A flag takes no value, not even after "=".
    if (!option || (option->Value.empty() && equals != std::string::npos))
      return Failure("unknown option " + platform::EscapedText(arg));
    const std::string name(option->Name);
    if (now && (!NowTakes(*option) || option->Group == "horizon"))
      return Failure("now takes no " + name + ": it gives the sun at one instant, in text or json");
    if (wait && option->Use == OptionUse::Days)
      return Failure("wait takes no " + name + ": it looks from now, or --now, for the next event");
    std::string value;
    if (!option->Value.empty()) {
      if (equals != std::string::npos) {
        // Cut at the first equals sign, so later ones stay in the value, and nothing after it
        // gives an empty value for Apply to judge.
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next word is the value whatever it looks like, which lets --lat -5 work; the step of
        // i keeps it from being read again as a word of its own.
        value = args[++i];
      } else {
        return Failure(name + " needs a value");
      }
    }
    if (!option->Group.empty()) {
      // emplace leaves an earlier entry alone and returns it. After --twilight, a --zenith finds
      // --twilight taken and fails, while a second --twilight matches itself and passes.
      const std::string_view taken = groupTaken.emplace(option->Group, option->Name).first->second;
      if (taken != option->Name) return Failure(ExclusionText(option->Group));
    }
    if (option->Use == OptionUse::Wait && !wait) return Failure(name + " goes only with wait");
    if (option->Use == OptionUse::Now && !now) return Failure(name + " goes only with now");
    if (const auto error = option->Apply(*option, value, options)) return Failure(*error);
    // Help ends the reading at once, so later words and the combined rules can't turn it into an
    // error.
    if (options.Help) return {options, ""};
  }
  return Finished(std::move(options), fields);
}

}  // namespace tavrel

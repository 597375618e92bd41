#include "almanac/cli/almanac_cli.h"

#include <limits>
#include <ostream>
#include <sstream>

#include "almanac/cli/cli_options.h"
#include "almanac/cli/place_cli.h"
#include "almanac/cli/place_wait.h"
#include "almanac/input_fields.h"
#include "almanac/output/day_table.h"
#include "almanac/output/text_output.h"
#include "almanac/text/gregorian_date.h"
#include "engine/almanac_run.h"
#include "engine/constants.h"
#include "platform/arithmetic/float_fault.h"
#include "platform/text/file_bytes.h"
#include "platform/text/integer_text.h"

namespace tavrel {
namespace {

// A field's text as typed, and the value the window's field would yield for it.
engine::InputField FieldOf(const std::string& text, const platform::SpinLimits& limits) {
  return {text, platform::SpinValueOf(text, limits.Minimum)};
}

engine::InputField FieldOf(std::int32_t value) { return {std::to_string(value), value}; }

engine::AlmanacInput InputOf(const CliOptions& options) {
  const auto& t = options.FieldTexts;
  const auto& f = kInputFields;
  return {FieldOf(t[0], f[0]), FieldOf(t[1], f[1]), FieldOf(t[2], f[2]),
          FieldOf(t[3], f[3]), FieldOf(t[4], f[4]), FieldOf(t[5], f[5])};
}

// Prints the days in the chosen form as they are computed.
class DayPrinter {
 public:
  DayPrinter(const CliOptions& options, std::ostream& out) : options_(options), out_(out) {
    if (options_.Format == OutputFormat::Csv) out_ << CsvHeaderRow();
    if (options_.Format == OutputFormat::Json) out_ << '[';
  }

  // A day that a fault ended is not complete: the text and the table keep
  // what it had found, the json array leaves it out. The text is the window's
  // list of the day, `lines`, as the run appended it.
  void Print(const AlmanacDay& day, const std::vector<std::string>& lines) {
    switch (options_.Format) {
      case OutputFormat::Text:
        PrintTextLines(out_, lines, options_.Encoding);
        break;
      case OutputFormat::Csv:
        out_ << CsvRows(day);
        break;
      case OutputFormat::Ics:  // refused without a place
        break;
      case OutputFormat::Json:
        if (!day.Complete) break;
        out_ << (daysPrinted_ == 0 ? "\n" : ",\n") << JsonDay(day);
        ++daysPrinted_;
        break;
      case OutputFormat::Svg:  // only the place mode draws
        break;
    }
  }

  void Finish() {
    if (options_.Format == OutputFormat::Json) out_ << "\n]\n";
    out_.flush();
  }

 private:
  const CliOptions& options_;
  std::ostream& out_;
  int daysPrinted_ = 0;
};

AlmanacDay DayOf(const engine::AlmanacInput& input, const CliOptions& options) {
  AlmanacDay day;
  day.Latitude = input.Latitude.Value;
  day.Longitude = input.Longitude.Value;
  day.Zone = input.Zone.Value;
  day.Day = input.Day.Value;
  day.Month = input.Month.Value;
  day.Year = input.Year.Value;
  day.ZenithDegrees = options.ZenithDegrees.value_or(kHorizonZenithDegrees);
  day.Twilight = options.ZenithDegrees.has_value();
  return day;
}

int Usage(std::ostream& err, const std::string& error, const std::string& usage = UsageText()) {
  err << "tavrel-cli: " << error << "; " << usage << '\n';
  return 2;
}

// The series of days must stay real dates with a year that fits 32 bits.
bool SeriesFits(const GregorianDate& first, int days) {
  return IsRealGregorianDate(first) &&
         first.Year <= std::numeric_limits<std::int32_t>::max() - days / 365 - 1;
}

// The days, or the wait, the options ask for, on `out`; `usage` ends a usage error.
int RunOptions(const CliOptions& options, WallClock& clock, const std::string& usage, std::ostream& out,
               std::ostream& err) {
  // The default horizon is the engine's own constant, not 90.833 degrees converted here.
  const double zenith =
      options.ZenithDegrees ? ZenithRadians(*options.ZenithDegrees) : engine::kHorizonZenith;
  if (options.Wait || options.Place.AnyGiven()) {
    try {
      return options.Wait ? RunPlaceWait(options, zenith, clock, out, err)
                          : RunPlaceAlmanac(options, zenith, clock.Now(), out, err);
    } catch (const PlaceError& error) {
      return Usage(err, error.what(), usage);
    }
  }

  engine::AlmanacInput input = InputOf(options);
  GregorianDate date{input.Day.Value, input.Month.Value, input.Year.Value};
  if (options.Days > 1 && !SeriesFits(date, options.Days)) {
    return Usage(err,
                 "--days needs a real Gregorian date from " + std::to_string(engine::kGregorianYear) + " on");
  }
  DayPrinter printer(options, out);
  // The list is the window's, and the text; the other views are formed from the values the run hands back.
  std::vector<std::string> list;
  engine::NextDaySun series;
  for (int k = 0; k < options.Days; ++k) {
    if (options.Days > 1) {
      input.Day = FieldOf(date.Day);
      input.Month = FieldOf(date.Month);
      input.Year = FieldOf(date.Year);
      date = NextDay(date);
    }
    AlmanacDay day = DayOf(input, options);
    list.clear();
    try {
      engine::RunAlmanac(input, list, {.HorizonZenith = zenith, .Events = &day.Events, .Series = &series});
      day.Complete = true;
    } catch (const platform::FloatFault& fault) {
      printer.Print(day, list);
      printer.Finish();
      err << fault.what() << '\n';
      return 1;
    }
    printer.Print(day, list);
  }
  printer.Finish();
  return 0;
}

}  // namespace

int RunAlmanacCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  SystemWallClock clock;
  return RunAlmanacCli(arguments, out, err, clock);
}

int RunAlmanacCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                  WallClock& clock) {
  const CliParse parse = ParseCliOptions(arguments);
  const std::string usage = !arguments.empty() && arguments[0] == "wait" ? WaitUsageText() : UsageText();
  if (!parse.Options) return Usage(err, parse.Error, usage);
  const CliOptions& options = *parse.Options;
  if (options.Help) {
    out << HelpText() << '\n';
    return 0;
  }
  if (!options.OutputFile) return RunOptions(options, clock, usage, out, err);
  // The file gets the whole output or stays as it was: after a fault, bad usage or a wait cut short it is
  // not touched.
  std::ostringstream output;
  const int status = RunOptions(options, clock, usage, output, err);
  if (status != 0) return status;
  if (!platform::ReplaceFileBytes(*options.OutputFile, output.str())) {
    err << "tavrel-cli: cannot write " << *options.OutputFile << '\n';
    return 1;
  }
  return 0;
}

}  // namespace tavrel

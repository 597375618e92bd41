#include "almanac_cli.h"

#include <limits>
#include <ostream>

#include "almanac_run.h"
#include "cli_options.h"
#include "constants.h"
#include "day_table.h"
#include "gregorian_date.h"
#include "integer_text.h"
#include "platform/degree.h"
#include "platform/extended_arithmetic.h"
#include "results_text.h"

namespace tavrel {
namespace {

// The fields' minimums, which a text that is not a number yields.
constexpr std::int32_t kLatitudeMinimum = 0;
constexpr std::int32_t kLongitudeMinimum = 0;
constexpr std::int32_t kZoneMinimum = 0;
constexpr std::int32_t kDayMinimum = 1;
constexpr std::int32_t kMonthMinimum = 1;
constexpr std::int32_t kYearMinimum = 1997;

// engine::kHorizonZenith in degrees, as the json names the default horizon.
constexpr double kHorizonZenithDegrees = 90.833;

engine::InputField FieldOf(const std::string& text, std::int32_t minimum) {
  return {text, platform::SpinValueOf(text, minimum)};
}

engine::InputField FieldOf(std::int32_t value) { return {std::to_string(value), value}; }

engine::AlmanacInput InputOf(const CliOptions& options) {
  const auto& t = options.FieldTexts;
  return {FieldOf(t[0], kLatitudeMinimum), FieldOf(t[1], kLongitudeMinimum), FieldOf(t[2], kZoneMinimum),
          FieldOf(t[3], kDayMinimum),      FieldOf(t[4], kMonthMinimum),     FieldOf(t[5], kYearMinimum)};
}

void PrintLines(std::ostream& out, const std::vector<std::string>& lines, OutputEncoding encoding) {
  if (encoding == OutputEncoding::Cp1251) {
    out << EncodeResultLines(lines);
    return;
  }
  for (const std::string& line : lines) out << line << '\n';
}

// Prints the days in the chosen form as they are computed.
class DayPrinter {
 public:
  DayPrinter(const CliOptions& options, std::ostream& out) : options_(options), out_(out) {
    if (options_.Format == OutputFormat::Csv) out_ << CsvHeaderRow();
    if (options_.Format == OutputFormat::Json) out_ << '[';
  }

  // A day that a fault ended is not complete: the text and the table keep
  // what it had found, the json array leaves it out.
  void Print(const AlmanacDay& day) {
    switch (options_.Format) {
      case OutputFormat::Text:
        PrintLines(out_, TextLines(day), options_.Encoding);
        break;
      case OutputFormat::Csv:
        out_ << CsvRows(day);
        break;
      case OutputFormat::Json:
        if (!day.Complete) break;
        out_ << (daysPrinted_ == 0 ? "\n" : ",\n") << JsonDay(day);
        ++daysPrinted_;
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
  day.Header = engine::HeaderLine(input);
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

int Usage(std::ostream& err, const std::string& error) {
  err << "tavrel-cli: " << error << "; " << UsageText() << '\n';
  return 2;
}

// The series of days must stay real dates with a year that fits 32 bits.
bool SeriesFits(const GregorianDate& first, int days) {
  return IsRealGregorianDate(first) &&
         first.Year <= std::numeric_limits<std::int32_t>::max() - days / 365 - 1;
}

}  // namespace

int RunAlmanacCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CliParse parse = ParseCliOptions(args);
  if (!parse.Options) return Usage(err, parse.Error);
  const CliOptions& options = *parse.Options;
  if (options.Help) {
    out << HelpText() << '\n';
    return 0;
  }

  engine::AlmanacInput input = InputOf(options);
  GregorianDate date{input.Day.Value, input.Month.Value, input.Year.Value};
  if (options.Days > 1 && !SeriesFits(date, options.Days)) {
    return Usage(err, "--days needs a real Gregorian date from 1583 on");
  }
  // The default horizon is the engine's own constant, not 90.833 degrees converted here.
  const double zenith = options.ZenithDegrees ? platform::Store(*options.ZenithDegrees * platform::Extended(platform::kDegree))
                                              : engine::kHorizonZenith;
  DayPrinter printer(options, out);
  for (int k = 0; k < options.Days; ++k) {
    if (options.Days > 1) {
      input.Day = FieldOf(date.Day);
      input.Month = FieldOf(date.Month);
      input.Year = FieldOf(date.Year);
      date = NextDay(date);
    }
    AlmanacDay day = DayOf(input, options);
    // The list is the window's; the views are formed from the values the run hands back.
    std::vector<std::string> list;
    try {
      engine::RunAlmanac(input, list, {.HorizonZenith = zenith, .Events = &day.Events});
      day.Complete = true;
    } catch (const platform::FloatFault& fault) {
      printer.Print(day);
      printer.Finish();
      err << fault.what() << '\n';
      return 1;
    }
    printer.Print(day);
  }
  printer.Finish();
  return 0;
}

}  // namespace tavrel

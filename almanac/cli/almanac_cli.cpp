#include "almanac_cli.h"

#include <limits>
#include <ostream>

#include "almanac_run.h"
#include "cli_options.h"
#include "float_fault.h"
#include "gregorian_date.h"
#include "integer_text.h"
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

engine::InputField FieldOf(const std::string& text, std::int32_t minimum) {
  return {text, platform::SpinValueOf(text, minimum)};
}

engine::InputField FieldOf(std::int32_t value) { return {std::to_string(value), value}; }

engine::AlmanacInput InputOf(const CliOptions& options) {
  const auto& t = options.FieldTexts;
  return {FieldOf(t[0], kLatitudeMinimum), FieldOf(t[1], kLongitudeMinimum), FieldOf(t[2], kZoneMinimum),
          FieldOf(t[3], kDayMinimum),      FieldOf(t[4], kMonthMinimum),     FieldOf(t[5], kYearMinimum)};
}

void Print(std::ostream& out, const std::vector<std::string>& lines, OutputEncoding encoding) {
  if (encoding == OutputEncoding::Cp1251) {
    out << EncodeResultLines(lines);
    return;
  }
  for (const std::string& line : lines) out << line << '\n';
}

int Usage(std::ostream& err, const std::string& error) {
  err << "tavrel-cli: " << error << "; " << UsageText() << '\n';
  return 2;
}

// The series of days must stay real dates with a year that fits 32 bits.
bool SeriesFits(const GregorianDate& first, int days) {
  return IsRealGregorianDate(first) && first.Year <= std::numeric_limits<std::int32_t>::max() - days / 365 - 1;
}

}  // namespace

int RunAlmanacCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CliParse parse = ParseCliOptions(args);
  if (!parse.Options) return Usage(err, parse.Error);
  const CliOptions& options = *parse.Options;
  if (options.Help) {
    out << UsageText() << '\n';
    return 0;
  }

  engine::AlmanacInput input = InputOf(options);
  GregorianDate date{input.Day.Value, input.Month.Value, input.Year.Value};
  if (options.Days > 1 && !SeriesFits(date, options.Days)) {
    return Usage(err, "--days needs a real Gregorian date from 1583 on");
  }
  for (int k = 0; k < options.Days; ++k) {
    if (options.Days > 1) {
      input.Day = FieldOf(date.Day);
      input.Month = FieldOf(date.Month);
      input.Year = FieldOf(date.Year);
      date = NextDay(date);
    }
    std::vector<std::string> lines;
    try {
      engine::RunAlmanac(input, lines);
    } catch (const engine::FloatFault& fault) {
      Print(out, lines, options.Encoding);
      out.flush();
      err << fault.what() << '\n';
      return 1;
    }
    Print(out, lines, options.Encoding);
  }
  return 0;
}

}  // namespace tavrel

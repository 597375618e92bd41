/*
 * Turns a list of argument words into the two lines of the sunrise and sunset estimate. The words
 * are first sorted into options and operands, then the operands are checked and read into an
 * estimate input, and only a complete input reaches the estimate. A fault comes back as a message
 * in place of the input, so nothing is written to out until the operands are accepted.
 */
#include "calendar/cli/calendar_cli.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/cli/date_argument.h"
#include "calendar/estimate/estimate.h"
#include "calendar/input_fields.h"
#include "platform/text/integer_text.h"
#include "platform/text/quoted_text.h"

namespace ombrin {
namespace {

// The fields share one minimum, which the help names.
constexpr std::int32_t kFieldMinimum = kInputFields[0].Minimum;
// InputOf falls back to each field's own minimum while the help prints a single one, so fields
// with different minimums must stop the build.
static_assert(std::all_of(kInputFields.begin(), kInputFields.end(),
                          [](const platform::SpinLimits& field) { return field.Minimum == kFieldMinimum; }));

std::string HelpText() {
  return "Prints the sunrise and sunset estimate of Ombrin for one date and place.\n"
         "  DATE           DD.MM.YYYY or YYYY-MM-DD, a real calendar date\n"
         "  LATDEG LATMIN  latitude degrees and minutes (a text that is no number counts as " +
         std::to_string(kFieldMinimum) +
         ")\n"
         "  NS             \"S\" for south, any other text for north\n"
         "  LONDEG LONMIN  longitude degrees and minutes\n"
         "  EW             \"W\" for west, any other text for east\n";
}

// One date, four numbers and two hemisphere texts; InputOf relies on this count when it indexes
// the values 0 to 6.
constexpr std::size_t kOperandCount = 7;

struct Operands {
  bool Help = false;
  // Empty can stand for "none" because a word stored here starts with "--" and is longer than
  // that.
  std::string UnknownOption;  // the first, when one was given
  // Views into the strings handed to Split, which must outlive this object.
  std::vector<std::string_view> Values;
};

// Only words starting with "--" (and "-h") are options, so "-5" stays a number.
Operands Split(const std::vector<std::string>& arguments) {
  Operands operands;
  bool optionsEnded = false;
  for (const std::string_view argument : arguments) {
    // After the first "--" each word is a value, even "--help" or a second "--".
    if (optionsEnded) {
      operands.Values.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      operands.Help = true;
    } else if (argument.starts_with("--")) {
      if (operands.UnknownOption.empty()) operands.UnknownOption = argument;
    } else {
      operands.Values.push_back(argument);
    }
  }
  return operands;
}

// The input, or what is wrong with the operands.
std::variant<EstimateInput, std::string> InputOf(const Operands& operands) {
  if (!operands.UnknownOption.empty())
    return "unknown option " + platform::EscapedText(operands.UnknownOption);
  const std::vector<std::string_view>& values = operands.Values;
  // Must come before the indexing below, which has no bounds check of its own.
  if (values.size() != kOperandCount)
    return std::to_string(kOperandCount) + " operands are needed, not " + std::to_string(values.size());
  const auto date = ParseDateArgument(values[0]);
  if (!date) {
    return "DATE takes a real date DD.MM.YYYY or YYYY-MM-DD, years 1 to 9999, not " +
           platform::QuotedText(values[0]);
  }
  const auto& f = kInputFields;
  // Numbers are not held to the range of their field: longitude 400 stays 400 and gives a sunrise
  // of 32 час. 01 мин.
  return EstimateInput{*date,
                       platform::SpinValueOf(values[1], f[0].Minimum),
                       platform::SpinValueOf(values[2], f[1].Minimum),
                       std::string(values[3]),
                       platform::SpinValueOf(values[4], f[2].Minimum),
                       platform::SpinValueOf(values[5], f[3].Minimum),
                       std::string(values[6])};
}

}  // namespace

std::string UsageText() {
  return "usage: ombrin-cli [-h|--help] [--] DATE LATDEG LATMIN NS LONDEG LONMIN EW";
}

int RunCalendarCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const Operands operands = Split(arguments);
  // Help is answered before the operands are counted, so it needs none; an unknown option beside
  // it still ends in status 2.
  if (operands.Help && operands.UnknownOption.empty()) {
    out << UsageText() << '\n' << HelpText();
    return 0;
  }
  const auto input = InputOf(operands);
  if (const auto* wrong = std::get_if<std::string>(&input)) {
    // As coreutils say it: the fault on one line, then where the usage is.
    err << "ombrin-cli: " << *wrong << "\nTry 'ombrin-cli --help'.\n";
    return 2;
  }
  // A day without a sunrise is no failure: the polar texts come back as the two lines and the
  // status stays 0.
  const SunLines lines = EstimateSunriseSunset(std::get<EstimateInput>(input));
  out << lines.Sunrise << '\n' << lines.Sunset << '\n';
  return 0;
}

}  // namespace ombrin

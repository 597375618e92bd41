/*
 * Reads the arguments, runs the estimate and prints its two lines. Split separates options from
 * operands and RunCommandLine picks the outcome: help, the bare usage line for bad input, or the
 * result. InputOf reports failure as an empty optional, so the reason for a refusal is not passed
 * on.
 */
#include "command_line.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/input_fields.h"
#include "date_argument.h"
#include "estimate.h"
#include "integer_text.h"

namespace ombrin {
namespace {

// The fields share one minimum, which the help names.
constexpr std::int32_t kFieldMinimum = kInputFields[0].Minimum;
// HelpText prints kFieldMinimum for the number fields as a group, which holds just while their
// minimums agree.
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

// The date, then degrees, minutes and hemisphere for latitude and for longitude.
constexpr std::size_t kOperandCount = 7;

struct Operands {
  bool help = false;
  bool unknown_option = false;
  // Views of the caller's characters, not copies; the characters must stay alive until InputOf has
  // run.
  std::vector<std::string_view> values;
};

// Only words starting with "--" (and "-h") are options, so "-5" stays a number.
Operands Split(const std::vector<std::string_view>& arguments) {
  Operands operands;
  bool options_ended = false;
  for (const auto argument : arguments) {
    if (options_ended) {
      operands.values.push_back(argument);
    } else if (argument == "--") {
      // From here on even "--help" is an operand.
      options_ended = true;
    } else if (argument == "--help" || argument == "-h") {
      operands.help = true;
    } else if (argument.starts_with("--")) {
      operands.unknown_option = true;
    } else {
      operands.values.push_back(argument);
    }
  }
  return operands;
}

// The count is checked first because the indexes below go up to values[6].
std::optional<EstimateInput> InputOf(const std::vector<std::string_view>& values) {
  if (values.size() != kOperandCount) return std::nullopt;
  const auto date = ParseDateArgument(values[0]);
  if (!date) return std::nullopt;
  const auto& f = kInputFields;
  // The second argument of SpinValueOf is the value for a text that is no number. Hemispheres are
  // copied as typed, since the estimate compares them exactly.
  return EstimateInput{*date,
                       platform::SpinValueOf(values[1], f[0].Minimum),
                       platform::SpinValueOf(values[2], f[1].Minimum),
                       std::string(values[3]),
                       platform::SpinValueOf(values[4], f[2].Minimum),
                       platform::SpinValueOf(values[5], f[3].Minimum),
                       std::string(values[6])};
}

}  // namespace

int RunCommandLine(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err) {
  const Operands operands = Split(arguments);
  if (operands.help && !operands.unknown_option) {
    out << kUsage << '\n' << HelpText();
    return 0;
  }
  // An unknown option fails even when the seven operands are good.
  const auto input = operands.unknown_option ? std::nullopt : InputOf(operands.values);
  if (!input) {
    err << kUsage << '\n';
    return 2;
  }
  const SunLines lines = EstimateSunriseSunset(*input);
  out << lines.sunrise << '\n' << lines.sunset << '\n';
  return 0;
}

}  // namespace ombrin

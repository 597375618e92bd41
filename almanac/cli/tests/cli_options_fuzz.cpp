// The whole option list of tavrel-cli: a list that reads gives options within
// their ranges, and one that does not gives one clean line saying what is
// wrong; the usage error of a run says it the same way, with the hint to the help after it.
//
// Input: the arguments, each ended by a NUL byte (the last one by the end).

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/chart/daylight_chart.h"
#include "almanac/cli/cli_options.h"
#include "almanac/cli/parse_options.h"
#include "almanac/tavrel_cli.h"
#include "fuzz/check.h"

namespace {

constexpr std::size_t kMostArguments = 24;

std::vector<std::string> ArgumentsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments;
  std::string current;
  for (std::size_t k = 0; k < size && arguments.size() < kMostArguments; ++k) {
    if (data[k] == 0) {
      arguments.push_back(std::move(current));
      current.clear();
    } else {
      current += static_cast<char>(data[k]);
    }
  }
  if (!current.empty() && arguments.size() < kMostArguments) arguments.push_back(std::move(current));
  return arguments;
}

// A run that cannot compute much: only bad usage or --help gets this far without a place's days.
bool RunsQuickly(const tavrel::CliOptions& options) {
  const auto* days = std::get_if<tavrel::DaysCommand>(&options.Command);
  return options.Help || (days && !options.Place.AnyGiven() && days->Days <= 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> arguments = ArgumentsOf(data, size);
  const tavrel::CliParse parse = tavrel::ParseCliOptions(arguments);
  if (!parse.Options) {
    fuzz::Require(fuzz::IsOneCleanLine(parse.Error), "bad usage says what is wrong in one clean line",
                  parse.Error);
  } else {
    const tavrel::CliOptions& options = *parse.Options;
    if (const auto* days = std::get_if<tavrel::DaysCommand>(&options.Command)) {
      fuzz::Require(days->Days >= tavrel::kMinDays && days->Days <= tavrel::kMaxDays, "--days is in range");
      for (const auto& side : {days->ChartWidth, days->ChartHeight})
        if (side) fuzz::Require(*side > 0 && *side <= tavrel::kMaxChartSize, "a chart's side is in range");
    }
    for (const tavrel::Horizon& horizon : options.Horizons)
      fuzz::Require(horizon.ZenithDegrees > 0 && horizon.ZenithDegrees < 180, "a zenith is in range");
    if (options.OutputFile) fuzz::Require(!options.OutputFile->empty(), "--output names a file");
  }
  // The run itself, where it writes no file and computes little: bad usage is status 2, its line and the
  // hint.
  if (parse.Options && (!RunsQuickly(*parse.Options) || parse.Options->OutputFile)) return 0;
  std::ostringstream out, err;
  const int status = tavrel::RunAlmanacCli(arguments, out, err);
  if (!parse.Options) {
    const std::string said = err.str();
    fuzz::Require(status == 2 && out.str().empty(), "bad usage is status 2 with nothing printed", said);
    fuzz::Require(fuzz::IsUsageError(said, "tavrel-cli"), "bad usage is one clean line and the hint", said);
  }
  return 0;
}

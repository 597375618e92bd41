#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "almanac/cli/wait_options.h"
#include "almanac/output/text_output.h"
#include "almanac/place/place_options.h"

namespace tavrel {

enum class OutputFormat { Text, Csv, Json, Ics, Svg };

struct CliOptions {
  int Days = 1;
  OutputEncoding Encoding = OutputEncoding::Utf8;
  OutputFormat Format = OutputFormat::Text;
  // Zenith distance of the sun's centre at the events, degrees, from --twilight
  // or --zenith; empty for rising and setting.
  std::optional<double> ZenithDegrees;
  bool Help = false;
  // The texts of latitude, longitude, zone, day, month and year, as typed.
  std::array<std::string, 6> FieldTexts;
  // The place mode's options instead of the six texts.
  PlaceTexts Place;
  // `tavrel-cli wait EVENT …`: wait for the event instead of printing days.
  std::optional<WaitOptions> Wait;
  // The chart's size in px, from --width and --height; the default when empty.
  std::optional<int> ChartWidth;
  std::optional<int> ChartHeight;
  // Where --output sends the output instead of stdout.
  std::optional<std::string> OutputFile;
};

struct CliParse {
  std::optional<CliOptions> Options;  // empty on bad usage
  std::string Error;                  // what was wrong, for the usage message
};

// How many days --days may ask for.
inline constexpr int kMinDays = 1;
inline constexpr int kMaxDays = 100000;

// engine::kHorizonZenith in degrees, as the json names the default horizon.
inline constexpr double kHorizonZenithDegrees = 90.833;

// Reads the arguments after the program name. Only "--" words are options:
// "-3" or "-" is a field's text.
CliParse ParseCliOptions(const std::vector<std::string>& args);

// The one-line synopsis, also the tail of every usage error.
std::string UsageText();

// The one-line synopsis of a wait, the tail of its usage errors.
std::string WaitUsageText();

// The synopsis and what each option and output form means, for --help.
std::string HelpText();

}  // namespace tavrel

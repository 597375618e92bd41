#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <date/date.h>

#include "almanac/output/text_output.h"
#include "almanac/place/place_option_texts.h"
#include "almanac/place/zeniths.h"

namespace tavrel {

enum class WaitEvent { Rise, Set, Dawn, Dusk, Noon };

// `tavrel-cli [OPTIONS] TEXTS…` or the place options: the days, printed in a form.
struct DaysCommand {
  int Days = 1;
  OutputEncoding Encoding = OutputEncoding::Utf8;
  // The texts of latitude, longitude, zone, day, month and year, as typed.
  std::array<std::string, 6> FieldTexts;
  // The chart's size in px, from --width and --height; the default when empty.
  std::optional<int> ChartWidth;
  std::optional<int> ChartHeight;
};

// `tavrel-cli wait EVENT …`: wait for the event instead of printing days.
struct WaitCommand {
  WaitEvent Event = WaitEvent::Rise;
  std::string EventName;  // as typed: rise, set, dawn, dusk or noon
  std::chrono::minutes Offset{0};
  bool PrintOnly = false;                // --print
  std::optional<date::sys_seconds> Now;  // --now
};

// `tavrel-cli now …`: the sun at one instant instead of days.
struct NowCommand {
  std::optional<date::sys_seconds> At;  // --at; the clock's now when empty
};

// What the command line was asked: each command holds the options it alone takes.
using CliCommand = std::variant<DaysCommand, WaitCommand, NowCommand>;

struct CliOptions {
  CliCommand Command;
  // The days' form; now's text or json.
  OutputFormat Format = OutputFormat::Text;
  // The horizons of --twilight's list or of --zenith, each searched in the one pass over the days; empty
  // for the rising and setting alone.
  std::vector<Horizon> Horizons;
  bool Help = false;
  // The place mode's options instead of the six texts.
  PlaceOptionTexts Place;
  // Where --output sends the output instead of stdout.
  std::optional<std::string> OutputFile;
};

// How many days --days may ask for.
inline constexpr int kMinDays = 1;
inline constexpr int kMaxDays = 100000;

}  // namespace tavrel

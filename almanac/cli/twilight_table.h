#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tavrel {

// A named horizon of --twilight: the zenith distance of the sun's centre at
// the outer edge of its hour or twilight, degrees.
struct TwilightRow {
  std::string_view Name;
  double ZenithDegrees;
  std::string_view Meaning;  // for --help
};

// civil, nautical, astronomical, golden and blue, in the order --help lists them.
std::span<const TwilightRow> TwilightTable();

// The row of a name, or of a zenith distance; empty for any other.
std::optional<TwilightRow> TwilightNamed(std::string_view name);
std::optional<TwilightRow> TwilightOfZenith(double zenithDegrees);

// "civil, nautical, astronomical, golden or blue".
std::string_view TwilightNamesText();

}  // namespace tavrel

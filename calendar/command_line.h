#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace ombrin {

inline constexpr const char* kUsage =
    "usage: ombrin-cli [--help] [--] DATE LATDEG LATMIN NS LONDEG LONMIN EW";

// The headless twin of the window: reads the arguments (without the program
// name) as the window reads its fields, writes the two lines to out and
// returns the exit status: 0, or 2 with the usage line on err.
int RunCommandLine(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err);

}  // namespace ombrin

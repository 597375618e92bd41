#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ombrin {

// The command-line twin of the calendar window: reads the arguments (without
// the program name) as the window reads its fields and prints the two lines.
// Returns the exit status: 0, or 2 with one line on err: what is wrong, then the usage.
int RunCalendarCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The one-line synopsis, also what bad usage prints.
std::string UsageText();

}  // namespace ombrin

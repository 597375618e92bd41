#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "almanac/place/wall_clock.h"

namespace tavrel {

// The command-line twin of the almanac window: prints the blocks of lines
// for the six field texts, or the same days as a CSV table or a JSON array.
// Returns the exit status: 0, 1 after a floating-point fault (what was
// complete before it is printed), 2 on bad usage.
int RunAlmanacCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The same on a clock of the caller's: what "now" and "today" are, and what a
// wait sleeps on. `tavrel-cli wait` returns 3 when no event falls within 366
// days, 128 plus the signal's number after SIGINT or SIGTERM.
int RunAlmanacCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  WallClock& clock);

}  // namespace tavrel

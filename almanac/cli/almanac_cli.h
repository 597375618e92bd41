#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tavrel {

// The command-line twin of the almanac window: prints the blocks of lines
// for the six field texts, or the same days as a CSV table or a JSON array.
// Returns the exit status: 0, 1 after a floating-point fault (what was
// complete before it is printed), 2 on bad usage.
int RunAlmanacCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tavrel

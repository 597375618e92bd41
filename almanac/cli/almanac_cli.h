#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tavrel {

// The command-line twin of the almanac window: prints the blocks of lines
// for the six field texts. Returns the exit status: 0, 1 after a
// floating-point fault (the lines before it are printed), 2 on bad usage.
int RunAlmanacCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tavrel

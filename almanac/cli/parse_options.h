#pragma once

#include <optional>
#include <string>
#include <vector>

#include "almanac/cli/cli_options.h"

namespace tavrel {

struct CliParse {
  std::optional<CliOptions> Options;  // empty on bad usage
  std::string Error;                  // what was wrong, for the usage message
};

// Reads the arguments after the program name by the table of options
// (option_table.h). Only "--" words are options: "-3" or "-" is a field's
// text. A repeated option takes its last value.
CliParse ParseCliOptions(const std::vector<std::string>& args);

}  // namespace tavrel

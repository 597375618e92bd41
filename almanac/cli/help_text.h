#pragma once

#include <string>

namespace tavrel {

// The one-line synopsis, the first line of --help.
std::string UsageText();

// The one-line synopsis of a wait.
std::string WaitUsageText();

// The one-line synopsis of now.
std::string NowUsageText();

// The synopsis and what each option and output form means, for --help: the
// options' own lines from the table of options, between the texts of the modes.
std::string HelpText();

}  // namespace tavrel

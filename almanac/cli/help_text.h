#pragma once

#include <string>

namespace tavrel {

// The one-line synopsis, also the tail of every usage error.
std::string UsageText();

// The one-line synopsis of a wait, the tail of its usage errors.
std::string WaitUsageText();

// The synopsis and what each option and output form means, for --help: the
// options' own lines from the table of options, between the texts of the modes.
std::string HelpText();

}  // namespace tavrel

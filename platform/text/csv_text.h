#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text as one field of a csv row (RFC 4180), for every csv the programs
// write: in double quotes, its own quotes doubled, when it holds a comma, a
// quote, a line break or blanks at an end; as it is otherwise. Each byte that
// is no UTF-8 is written as U+FFFD.
void AppendCsvField(std::string& out, std::string_view text);

}  // namespace platform

#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text as a JSON string, quotes included, for every json the programs
// write: the quote, the backslash and the control characters escaped
// (RFC 8259), each byte that is no UTF-8 written as U+FFFD, so that any bytes
// of a name or a path give valid JSON.
void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);

}  // namespace platform

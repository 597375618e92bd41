#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tavrel {

// A TEXT value of iCalendar with its backslashes, semicolons, commas and line
// breaks escaped, so that a reader takes it back as it was; each byte that is
// no UTF-8, and each control character the format forbids, written as U+FFFD.
std::string EscapeIcalText(std::string_view text);

// One content line as it goes into the file: cut into pieces of at most 75
// octets, each ended by CR LF, each after the first opened by one space; a
// cut never falls inside a UTF-8 sequence.
std::string FoldContentLine(std::string_view line);

// The instant as a DATE-TIME in UTC, 20261222T055900Z.
std::string IcalUtcTime(std::chrono::sys_seconds instant);

}  // namespace tavrel

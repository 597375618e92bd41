#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace testing_ics {

// What Python's icalendar (Debian's python3-icalendar for /usr/bin/python3)
// reads in the file, as a calendar program's import would: the calendar's
// properties, each event's fields and every error it noted. Empty, with the
// reason in `missing`, when that parser is not there.
std::optional<nlohmann::json> ParsedByPython(const std::string& file, std::string& missing);

}  // namespace testing_ics

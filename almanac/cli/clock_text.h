#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace tavrel {

// An offset of the clock, [+|-]H:MM or [+|-]HH:MM, less than a day either way.
std::optional<std::chrono::minutes> ParseClockOffset(std::string_view text);

// An instant in ISO 8601: YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS, then Z or
// an offset +HH:MM or -HH:MM. A date that does not exist is no instant.
std::optional<std::chrono::sys_seconds> ParseIsoInstant(std::string_view text);

}  // namespace tavrel

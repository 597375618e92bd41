#pragma once

#include <optional>
#include <string_view>

#include <date/date.h>

namespace tavrel {

// An instant in ISO 8601: a date as --date takes it, T, HH:MM or HH:MM:SS,
// then Z or an offset as --utc-offset takes it (2026-12-22T08:59+03:00).
std::optional<date::sys_seconds> ParseIsoInstant(std::string_view text);

}  // namespace tavrel

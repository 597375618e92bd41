#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <date/date.h>

namespace tavrel {

inline constexpr int kMinutesPerDay = 1440;  // of a day of 24 hours

// YYYY-MM-DD of a real date from the first Gregorian year (engine::kGregorianYear) on, as --date
// takes it; four digits end it at 9999.
std::optional<date::year_month_day> PlaceDateOf(std::string_view text);

// "+05:30", "-03:30", "+14" or "-14:00": an offset within 14 hours of UTC, minutes below 60.
std::optional<std::chrono::minutes> UtcOffsetOf(std::string_view text);

// "+05:30", "-03:30", "+00:00".
std::string UtcOffsetText(std::chrono::minutes offset);

// An instant in ISO 8601: a date as --date takes it, T, HH:MM or HH:MM:SS,
// then Z or an offset as --utc-offset takes it (2026-12-22T08:59+03:00).
std::optional<date::sys_seconds> ParseIsoInstant(std::string_view text);

}  // namespace tavrel

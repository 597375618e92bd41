#pragma once

#include <optional>
#include <string_view>

#include "calendar/estimate/estimate.h"

namespace ombrin {

// A real date of the Gregorian calendar, leap years included, years 1 to 9999.
bool IsCalendarDate(const CalendarDate& date);

// A date written DD.MM.YYYY (one-digit day and month allowed) or YYYY-MM-DD;
// nothing when the text is neither or names no real date.
std::optional<CalendarDate> ParseDateArgument(std::string_view text);

}  // namespace ombrin

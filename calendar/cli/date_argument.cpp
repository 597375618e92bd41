/*
 * Reads a date in two steps: the text is cut at its separators and each field read as a number of
 * limited width, then the three numbers are checked against the calendar.
 */
#include "calendar/cli/date_argument.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/text/gregorian_calendar.h"

namespace ombrin {
namespace {

// A field of only decimal digits, between minDigits and maxDigits long.
std::optional<int> Digits(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
  // The callers allow at most four characters, so the value cannot overflow an int.
  if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first foreign character, so "1x" is caught by the end check.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits "a<separator>b<separator>c" into its three fields.
std::optional<std::array<std::string_view, 3>> Fields(std::string_view text, char separator) {
  const auto first = text.find(separator);
  if (first == std::string_view::npos) return std::nullopt;
  const auto second = text.find(separator, first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  // A further separator stays in the last field: "1.2.2003.4" gives "2003.4", too long for a year.
  return std::array{text.substr(0, first), text.substr(first + 1, second - first - 1),
                    text.substr(second + 1)};
}

}  // namespace

bool IsCalendarDate(const CalendarDate& date) {
  // The month's range is checked before DaysInMonth is asked about it.
  return date.Year >= 1 && date.Year <= 9999 && date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
         date.Day <= platform::DaysInMonth(date.Month, date.Year);
}

std::optional<CalendarDate> ParseDateArgument(std::string_view text) {
  std::optional<int> day, month, year;
  // Two dots settle the form; such a text is not tried with dashes afterwards.
  if (const auto dotted = Fields(text, '.')) {
    day = Digits((*dotted)[0], 1, 2);
    month = Digits((*dotted)[1], 1, 2);
    year = Digits((*dotted)[2], 4, 4);
  } else if (const auto iso = Fields(text, '-')) {
    year = Digits((*iso)[0], 4, 4);
    month = Digits((*iso)[1], 2, 2);
    day = Digits((*iso)[2], 2, 2);
  }
  if (!day || !month || !year) return std::nullopt;
  const CalendarDate date{*day, *month, *year};
  if (!IsCalendarDate(date)) return std::nullopt;
  return date;
}

}  // namespace ombrin

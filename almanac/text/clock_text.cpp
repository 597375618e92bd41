/*
 * Reads dates, UTC offsets and ISO instants by fixed character positions, and writes offsets back.
 * The parsers check lengths and separators before they index, and answer malformed or out-of-range
 * text with an empty optional. ParseIsoInstant cuts its text into pieces for PlaceDateOf,
 * TwoDigitsOf and UtcOffsetOf, so a change to what those accept changes the instants too.
 */
#include "almanac/text/clock_text.h"

#include <charconv>
#include <string>

#include "almanac/text/gregorian_date.h"

namespace tavrel {
namespace {

// Two decimal digits, at most `maximum`.
std::optional<int> TwoDigitsOf(std::string_view text, int maximum = 99) {
  int value = 0;
  // The digits are checked by hand because from_chars alone would take "-5" and would stop early
  // at "5x".
  if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
    return std::nullopt;
  std::from_chars(text.data(), text.data() + 2, value);
  if (value > maximum) return std::nullopt;
  return value;
}

constexpr std::chrono::minutes kLargestOffset = std::chrono::hours(14);

}  // namespace

std::optional<date::year_month_day> PlaceDateOf(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int parts[3] = {};
  std::size_t start = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t length = k == 0 ? 4 : 2;
    for (std::size_t i = start; i < start + length; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    std::from_chars(text.data() + start, text.data() + start + length, parts[k]);
    // Steps over the part and its hyphen, so the parts start at 0, 5 and 8.
    start += length + 1;
  }
  // The year, month and day are checked as every date the command line takes.
  if (!IsRealGregorianDate({parts[2], parts[1], parts[0]})) return std::nullopt;
  const date::year_month_day day{date::year(parts[0]), date::month(static_cast<unsigned>(parts[1])),
                                 date::day(static_cast<unsigned>(parts[2]))};
  return day;
}

std::optional<std::chrono::minutes> UtcOffsetOf(std::string_view text) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  // The sign is kept apart from the hours, since "-00" as a number would lose it: "-00:30" must
  // give -30 minutes.
  const int sign = text[0] == '-' ? -1 : 1;
  const auto hours = TwoDigitsOf(text.substr(1, 2));
  std::optional<int> minutes = 0;
  if (text.size() == 6 && text[3] == ':') {
    minutes = TwoDigitsOf(text.substr(4));
  } else if (text.size() != 3) {
    return std::nullopt;
  }
  if (!hours || !minutes || *minutes >= 60) return std::nullopt;
  const std::chrono::minutes offset = std::chrono::hours(*hours) + std::chrono::minutes(*minutes);
  // The limit applies to hours and minutes together: 14:00 passes, 14:01 does not.
  if (offset > kLargestOffset) return std::nullopt;
  return sign * offset;
}

std::string UtcOffsetText(std::chrono::minutes offset) {
  const char sign = offset < std::chrono::minutes(0) ? '-' : '+';
  // Dividing the absolute value keeps both parts positive: -210 gives 3 and 30, written "-03:30".
  const auto size = std::chrono::abs(offset).count();
  const auto hours = size / 60;
  const auto minutes = size % 60;
  std::string text(1, sign);
  for (const auto part : {hours, minutes}) {
    // Only the sign is there before the hours, so the colon comes before the minutes alone.
    if (text.size() > 1) text += ':';
    text += static_cast<char>('0' + part / 10);
    text += static_cast<char>('0' + part % 10);
  }
  return text;
}

std::optional<date::sys_seconds> ParseIsoInstant(std::string_view text) {
  constexpr std::size_t kDate = 10;  // YYYY-MM-DD
  // The shortest instant has 17 characters: ten of date, T, HH:MM and Z. This check also keeps
  // `rest` from being empty, which front() below needs.
  if (text.size() < kDate + 7 || text[kDate] != 'T' || text[kDate + 3] != ':') return std::nullopt;
  const auto day = PlaceDateOf(text.substr(0, kDate));
  const auto hours = TwoDigitsOf(text.substr(kDate + 1, 2), 23);
  const auto minutes = TwoDigitsOf(text.substr(kDate + 4, 2), 59);
  std::string_view rest = text.substr(kDate + 6);
  std::optional<int> seconds = 0;
  if (rest.front() == ':') {
    seconds = TwoDigitsOf(rest.substr(1, 2), 59);
    // Cut-off seconds such as ":5" leave fewer than three characters, and remove_prefix must not
    // go past the end.
    rest.remove_prefix(std::min<std::size_t>(rest.size(), 3));
  }
  const auto offset = rest == "Z" ? std::chrono::minutes(0) : UtcOffsetOf(rest);
  if (!day || !hours || !minutes || !seconds || !offset) return std::nullopt;
  // The clock reads the offset ahead of universal time.
  return date::sys_days{*day} + std::chrono::hours(*hours) + std::chrono::minutes(*minutes) +
         std::chrono::seconds(*seconds) - *offset;
}

}  // namespace tavrel

/*
 * Turns an ISO 8601 instant into UTC seconds: date, hours and minutes sit at fixed positions, the
 * remainder is read as optional seconds and then the zone, and a bad part yields nullopt.
 */
#include "almanac/cli/clock_text.h"

#include <charconv>

#include "almanac/cli/place_options.h"
#include "almanac/cli/zone_clock.h"

namespace tavrel {
namespace {

// Two decimal digits, at most `maximum`.
std::optional<int> TwoDigitsOf(std::string_view text, int maximum) {
  int value = 0;
  if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
    return std::nullopt;
  std::from_chars(text.data(), text.data() + 2, value);
  if (value > maximum) return std::nullopt;
  return value;
}

}  // namespace

std::optional<date::sys_seconds> ParseIsoInstant(std::string_view text) {
  constexpr std::size_t kDate = 10;  // YYYY-MM-DD
  // The shortest form, 2026-12-22T08:59Z, has 17 characters, so rest below holds at least one when
  // front() reads it.
  if (text.size() < kDate + 7 || text[kDate] != 'T' || text[kDate + 3] != ':') return std::nullopt;
  const auto day = PlaceDateOf(text.substr(0, kDate));
  const auto hours = TwoDigitsOf(text.substr(kDate + 1, 2), 23);
  const auto minutes = TwoDigitsOf(text.substr(kDate + 4, 2), 59);
  std::string_view rest = text.substr(kDate + 6);
  std::optional<int> seconds = 0;
  if (rest.front() == ':') {
    seconds = TwoDigitsOf(rest.substr(1, 2), 59);
    // Text cut off after the colon can leave fewer than three characters, and remove_prefix must
    // not exceed the size.
    rest.remove_prefix(std::min<std::size_t>(rest.size(), 3));
  }
  const auto offset = rest == "Z" ? std::chrono::minutes(0) : UtcOffsetOf(rest);
  // Checked before the dereferences below; 08:59+03:00 then comes out as 05:59 UTC.
  if (!day || !hours || !minutes || !seconds || !offset) return std::nullopt;
  // The clock reads the offset ahead of universal time.
  return date::sys_days{*day} + std::chrono::hours(*hours) + std::chrono::minutes(*minutes) +
         std::chrono::seconds(*seconds) - *offset;
}

}  // namespace tavrel

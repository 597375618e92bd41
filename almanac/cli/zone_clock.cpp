/*
 * Converts between instants and the civil time of a place, which has either a fixed offset or a
 * zone of the tz database; a null zone_ selects the fixed offset. Day bounds and stretches of
 * constant offset come from the same zone data. The free functions read and write offsets as text
 * and find zones, giving null for one that cannot be found.
 */
#include "almanac/cli/zone_clock.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace tavrel {
namespace {

constexpr std::chrono::minutes kLargestOffset = std::chrono::hours(14);

// The digits are checked by hand because from_chars alone would accept "-5" and would stop quietly
// after the 5 of "5x".
std::optional<int> TwoDigitsOf(std::string_view text) {
  int value = 0;
  if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
    return std::nullopt;
  std::from_chars(text.data(), text.data() + 2, value);
  return value;
}

}  // namespace

ZoneClock::ZoneClock(std::chrono::minutes fixedOffset) : fixedOffset_(fixedOffset) {}

ZoneClock::ZoneClock(const date::time_zone* zone) : zone_(zone) {}

std::string ZoneClock::Name() const {
  return zone_ ? std::string(zone_->name()) : UtcOffsetText(fixedOffset_);
}

std::chrono::minutes ZoneClock::OffsetAt(date::sys_seconds instant) const {
  if (!zone_) return fixedOffset_;
  // The cast drops seconds, so Moscow's old local mean time of +02:30:17 counts as +02:30.
  return std::chrono::duration_cast<std::chrono::minutes>(zone_->get_info(instant).offset);
}

date::sys_seconds ZoneClock::DayStart(date::local_days day) const {
  const date::local_seconds midnight{day};
  if (!zone_) return date::sys_seconds{midnight.time_since_epoch()} - fixedOffset_;
  // A skipped midnight gives the end of the skip; a repeated one its first time.
  return zone_->to_sys(midnight, date::choose::earliest);
}

std::vector<ClockStretch> ZoneClock::Stretches(date::sys_seconds start, date::sys_seconds end) const {
  if (!zone_) return {{start, end, fixedOffset_}};
  std::vector<ClockStretch> stretches;
  // Each step runs to the zone's next change or to `end`. Berlin's 29 March 2026 gives two
  // stretches, 23:00Z to 01:00Z at +01:00 and 01:00Z to 22:00Z at +02:00.
  for (date::sys_seconds from = start; from < end;) {
    const date::sys_info info = zone_->get_info(from);
    const date::sys_seconds to = std::min(info.end, end);
    const auto offset = std::chrono::duration_cast<std::chrono::minutes>(info.offset);
    // A change of the zone's name or rule without a change of the clock is no change here.
    if (!stretches.empty() && stretches.back().Offset == offset) {
      stretches.back().End = to;
    } else {
      stretches.push_back({from, to, offset});
    }
    from = to;
  }
  return stretches;
}

date::local_days ZoneClock::Today(std::chrono::system_clock::time_point now) const {
  return LocalDayOf(std::chrono::floor<std::chrono::seconds>(now));
}

date::local_days ZoneClock::LocalDayOf(date::sys_seconds instant) const {
  const auto local = instant + OffsetAt(instant);
  // Floor, not truncation, keeps instants before 1970 on the right day. At +03:00, 22:00Z on the
  // 22nd is 01:00 on the 23rd.
  return date::local_days{std::chrono::floor<date::days>(local).time_since_epoch()};
}

std::optional<std::chrono::minutes> UtcOffsetOf(std::string_view text) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  // The sign is kept apart from the hours, or "-00:30" would lose it. Both +HH and +HH:MM are
  // taken.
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
  if (offset > kLargestOffset) return std::nullopt;
  return sign * offset;
}

std::string UtcOffsetText(std::chrono::minutes offset) {
  const char sign = offset < std::chrono::minutes(0) ? '-' : '+';
  const auto size = std::chrono::abs(offset).count();
  const auto hours = size / 60;
  const auto minutes = size % 60;
  std::string text(1, sign);
  for (const auto part : {hours, minutes}) {
    // Only the sign is there before the hours, so the colon comes just before the minutes: -30
    // gives "-00:30".
    if (text.size() > 1) text += ':';
    text += static_cast<char>('0' + part / 10);
    text += static_cast<char>('0' + part % 10);
  }
  return text;
}

const date::time_zone* ZoneNamed(std::string_view name) {
  try {
    return date::locate_zone(name);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

// An empty TZ counts as unset and the system's zone is used. A TZ that names no known zone gives
// null, without falling back to the system's.
const date::time_zone* LocalZone() {
  const char* tz = std::getenv("TZ");
  if (tz == nullptr || *tz == '\0') {
    try {
      return date::current_zone();
    } catch (const std::runtime_error&) {  // no /etc/localtime
      return nullptr;
    }
  }
  std::string_view name = tz;
  if (name.front() == ':') name.remove_prefix(1);  // the C library's form for a zone file's name
  return ZoneNamed(name);
}

}  // namespace tavrel

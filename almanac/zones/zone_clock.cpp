#include "almanac/zones/zone_clock.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <absl/time/civil_time.h>
#include <date/tz.h>

#include "almanac/text/clock_text.h"

namespace tavrel {
namespace {

absl::Time TimeOf(date::sys_seconds instant) {
  return absl::FromUnixSeconds(instant.time_since_epoch().count());
}

date::sys_seconds InstantOf(absl::Time time) {
  return date::sys_seconds{std::chrono::seconds(absl::ToUnixSeconds(time))};
}

// The rules of a zone the database lists, by the name it lists it under.
std::optional<ZoneClock> ClockOfZone(const date::time_zone* zone) {
  std::string name(zone->name());
  absl::TimeZone rules;
  if (!absl::LoadTimeZone(name, &rules)) return std::nullopt;
  return ZoneClock(std::move(name), rules);
}

}  // namespace

ZoneClock::ZoneClock(std::chrono::minutes fixedOffset) : fixedOffset_(fixedOffset) {}

ZoneClock::ZoneClock(std::string name, absl::TimeZone rules) : name_(std::move(name)), rules_(rules) {}

std::string ZoneClock::Name() const { return name_.empty() ? UtcOffsetText(fixedOffset_) : name_; }

std::chrono::minutes ZoneClock::OffsetAt(date::sys_seconds instant) const {
  if (name_.empty()) return fixedOffset_;
  return std::chrono::duration_cast<std::chrono::minutes>(
      std::chrono::seconds(rules_.At(TimeOf(instant)).offset));
}

date::sys_seconds ZoneClock::DayStart(date::local_days day) const {
  const date::local_seconds midnight{day};
  if (name_.empty()) return date::sys_seconds{midnight.time_since_epoch()} - fixedOffset_;
  const date::year_month_day date{day};
  const absl::TimeZone::TimeInfo found = rules_.At(absl::CivilSecond(
      static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())));
  // A skipped midnight gives the end of the skip; a repeated one its first time.
  return InstantOf(found.kind == absl::TimeZone::TimeInfo::SKIPPED ? found.trans : found.pre);
}

std::vector<ClockStretch> ZoneClock::Stretches(date::sys_seconds start, date::sys_seconds end) const {
  if (name_.empty()) return {{start, end, fixedOffset_}};
  std::vector<ClockStretch> stretches;
  for (date::sys_seconds from = start; from < end;) {
    const std::chrono::seconds offsetSeconds(rules_.At(TimeOf(from)).offset);
    const auto offset = std::chrono::duration_cast<std::chrono::minutes>(offsetSeconds);
    absl::TimeZone::CivilTransition change;
    date::sys_seconds to = end;
    if (rules_.NextTransition(TimeOf(from), &change)) {
      // The change's clock time is read on the clock before it, at the old offset.
      to = std::min(InstantOf(absl::FromCivil(change.from, absl::UTCTimeZone())) - offsetSeconds, end);
    }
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
  return date::local_days{std::chrono::floor<date::days>(local).time_since_epoch()};
}

// The database's list of names decides which names are zones, so no text
// reaches the rules' reader as a path of its own.
std::optional<ZoneClock> ZoneNamed(std::string_view name) {
  try {
    return ClockOfZone(date::locate_zone(name));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::optional<ZoneClock> LocalZone() {
  const char* tz = std::getenv("TZ");
  if (tz == nullptr || *tz == '\0') {
    try {
      return ClockOfZone(date::current_zone());
    } catch (const std::runtime_error&) {  // no /etc/localtime
      return std::nullopt;
    }
  }
  std::string_view name = tz;
  if (name.front() == ':') name.remove_prefix(1);  // the C library's form for a zone file's name
  return ZoneNamed(name);
}

}  // namespace tavrel

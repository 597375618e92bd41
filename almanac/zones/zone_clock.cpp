#include "almanac/zones/zone_clock.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <absl/time/civil_time.h>
#include <date/tz.h>

#include "almanac/text/clock_text.h"
#include "platform/text/file_bytes.h"
#include "platform/text/quoted_text.h"

namespace tavrel {
namespace {

absl::Time TimeOf(date::sys_seconds instant) {
  return absl::FromUnixSeconds(instant.time_since_epoch().count());
}

date::sys_seconds InstantOf(absl::Time time) {
  return date::sys_seconds{std::chrono::seconds(absl::ToUnixSeconds(time))};
}

std::vector<std::filesystem::path> DatabaseFolders();

// The rules of a zone the database lists, by the name it lists it under.
std::optional<ZoneClock> ClockOfZone(const date::time_zone* zone) {
  std::string name(zone->name());
  // The rules' reader opens the zone's file as it finds it, and would wait for ever on a FIFO put there.
  const std::filesystem::path file = DatabaseFolders().front() / name;
  if (const platform::FileRead read = platform::ReadFileChecked(file); !read.Bytes && !read.Missing)
    throw ZoneFileError("the zone's file " + platform::QuotedText(file.string()) +
                        " cannot be read: " + read.Reason);
  absl::TimeZone rules;
  if (!absl::LoadTimeZone(name, &rules)) return std::nullopt;
  return ZoneClock(std::move(name), rules);
}

constexpr const char* kSystemZoneFile = "/etc/localtime";
constexpr const char* kDatabaseFolder = "/usr/share/zoneinfo";

// Where the database's files are: TZDIR first when it is set, as the C library looks.
std::vector<std::filesystem::path> DatabaseFolders() {
  std::vector<std::filesystem::path> folders;
  if (const char* tzdir = std::getenv("TZDIR"); tzdir && *tzdir) folders.emplace_back(tzdir);
  folders.emplace_back(kDatabaseFolder);
  return folders;
}

// The system's own zone, that /etc/localtime names.
std::optional<ZoneClock> SystemZone() {
  const date::time_zone* zone = nullptr;
  try {
    zone = date::current_zone();
  } catch (const std::runtime_error&) {  // no /etc/localtime
    return std::nullopt;
  }
  return ClockOfZone(zone);
}

}  // namespace

ZoneClock::ZoneClock(std::chrono::seconds fixedOffset) : fixedOffset_(fixedOffset) {}

ZoneClock::ZoneClock(std::string name, absl::TimeZone rules) : name_(std::move(name)), rules_(rules) {}

std::string ZoneClock::Name() const { return name_.empty() ? UtcOffsetText(fixedOffset_) : name_; }

std::chrono::seconds ZoneClock::OffsetAt(date::sys_seconds instant) const {
  if (name_.empty()) return fixedOffset_;
  return std::chrono::seconds(rules_.At(TimeOf(instant)).offset);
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
  std::vector<ClockStretch> stretches;
  Stretches(start, end, stretches);
  return stretches;
}

void ZoneClock::Stretches(date::sys_seconds start, date::sys_seconds end,
                          std::vector<ClockStretch>& stretches) const {
  stretches.clear();
  if (name_.empty()) {
    stretches.push_back({start, end, fixedOffset_});
    return;
  }
  for (date::sys_seconds from = start; from < end;) {
    const std::chrono::seconds offsetSeconds(rules_.At(TimeOf(from)).offset);
    const auto offset = offsetSeconds;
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
  const date::time_zone* zone = nullptr;
  try {
    zone = date::locate_zone(name);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  return ClockOfZone(zone);
}

std::optional<ZoneClock> LocalZone(std::string* refusal) {
  const auto refuse = [refusal](std::string why) -> std::optional<ZoneClock> {
    if (refusal) *refusal = std::move(why);
    return std::nullopt;
  };
  const char* tz = std::getenv("TZ");
  if (tz == nullptr || *tz == '\0') {
    const auto own = SystemZone();
    return own ? own : refuse("the system has no local zone (no /etc/localtime)");
  }
  const std::string shown = "TZ=" + platform::QuotedText(tz);
  std::string_view name = tz;
  if (name.front() != ':') {
    if (auto zone = ZoneNamed(name)) return zone;
    // A rule of its own, "<+03>-3" or "UTC0", has an offset's digits after its name.
    const bool ruleLike = name.front() == '<' || (name.front() >= 'A' && name.front() <= 'Z') ||
                          (name.front() >= 'a' && name.front() <= 'z');
    if (ruleLike && name.find_first_of("0123456789") != std::string_view::npos)
      return refuse(shown + " is a rule of its own, not a zone of the time zone database");
    return refuse(shown + " is no zone of the time zone database");
  }
  // The C library's form: a file, under the database's folder unless the path is absolute.
  name.remove_prefix(1);
  if (name.empty()) {
    const auto own = SystemZone();
    return own ? own : refuse("the system has no local zone (no /etc/localtime)");
  }
  if (name.front() != '/') {
    if (auto zone = ZoneNamed(name)) return zone;
    return refuse(shown + " names no zone of the time zone database");
  }
  std::error_code error;
  const std::filesystem::path file = std::filesystem::canonical(std::filesystem::path(name), error);
  if (error) return refuse(shown + " names a file that cannot be read: " + error.message());
  std::error_code systemError;
  if (file == std::filesystem::canonical(kSystemZoneFile, systemError)) {
    if (auto own = SystemZone()) return own;
  }
  for (const std::filesystem::path& folder : DatabaseFolders()) {
    std::error_code folderError;
    const std::filesystem::path base = std::filesystem::canonical(folder, folderError);
    if (folderError) continue;
    const std::string relative = file.lexically_relative(base).generic_string();
    if (relative.empty() || relative.starts_with("..")) continue;
    if (auto zone = ZoneNamed(relative)) return zone;
  }
  return refuse(shown + " names a file that is no zone of the time zone database in " +
                platform::QuotedText(DatabaseFolders().back().string()));
}

}  // namespace tavrel

#include "almanac/zones/zone_clock.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <absl/time/civil_time.h>

#include "almanac/text/clock_text.h"
#include "almanac/zones/zone_files.h"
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

constexpr const char* kSystemZoneFile = "/etc/localtime";
constexpr const char* kSystemZoneNameFile = "/etc/timezone";
constexpr std::string_view kDatabaseFolderName = "zoneinfo/";

// A name as the database's folder holds a zone: parts of letters, digits and
// "._+-" between single slashes, none starting with a dot, so that no text
// reaches outside the folder. The folder holds more than its zones: the same
// zones in other forms (posix/, right/, posixrules) and a zone of no place
// (Factory), none of them a zone here.
bool IsZoneName(std::string_view name) {
  if (name.empty()) return false;
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part.front() == '.' || part.starts_with("posix") || part == "right" ||
        part == "Factory")
      return false;
    const bool zoneCharacters = std::all_of(part.begin(), part.end(), [](char c) {
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
             c == '-' || c == '+' || c == '.';
    });
    if (!zoneCharacters) return false;
    start = end + 1;
  }
  return true;
}

// The zone `name` of the database in `folder`, from its file there.
std::optional<ZoneClock> ZoneInFolder(const std::filesystem::path& folder, std::string_view name) {
  if (!IsZoneName(name)) return std::nullopt;
  auto rules = ZoneRulesOfFile(folder / name);
  if (!rules) return std::nullopt;
  return ZoneClock(std::string(name), *rules);
}

// Where the database's files are looked for: TZDIR's folder first when it is set.
std::vector<std::filesystem::path> DatabaseFolders() {
  std::vector<std::filesystem::path> folders{ZoneDatabaseFolder()};
  if (folders.front() != kSystemZoneDatabase) folders.emplace_back(kSystemZoneDatabase);
  return folders;
}

// The system's own zone: the zone /etc/localtime links to, by the name after
// the database's folder in the link's target, else the name in /etc/timezone.
std::optional<ZoneClock> SystemZone() {
  std::error_code error;
  if (std::filesystem::is_symlink(kSystemZoneFile, error)) {
    const std::string target = std::filesystem::canonical(kSystemZoneFile, error).string();
    const std::size_t folder = target.rfind(kDatabaseFolderName);
    if (error || folder == std::string::npos) return std::nullopt;
    return ZoneNamed(std::string_view(target).substr(folder + kDatabaseFolderName.size()));
  }
  const std::string named = platform::ReadFileBytes(kSystemZoneNameFile).value_or("");
  const std::string_view line = std::string_view(named).substr(0, named.find('\n'));
  if (line.empty()) return std::nullopt;
  return ZoneNamed(line);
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

// The name decides the file, within the database's folder, and the file decides the zone.
std::optional<ZoneClock> ZoneNamed(std::string_view name) { return ZoneInFolder(ZoneDatabaseFolder(), name); }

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
    if (auto zone = ZoneInFolder(base, relative)) return zone;
  }
  return refuse(shown + " names a file that is no zone of the time zone database in " +
                platform::QuotedPath(DatabaseFolders().back().string()));
}

}  // namespace tavrel

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <absl/time/time.h>
#include <date/date.h>

#include "almanac/zones/zone_files.h"

namespace tavrel {

// A stretch of time [Start, End) with one offset from UTC.
struct ClockStretch {
  date::sys_seconds Start;
  date::sys_seconds End;
  std::chrono::seconds Offset;  // local clock time minus UTC
};

// The clock of a place: a fixed offset from UTC, or a zone of the system's
// time zone database with its changes of the clocks. A zone's changes come
// from its file's list and, beyond the list's last year (2037 in most
// files), from the rule the file gives for the years after it.
class ZoneClock {
 public:
  explicit ZoneClock(std::chrono::seconds fixedOffset);
  // The zone's name as the database gives it, and its rules; see ZoneNamed.
  ZoneClock(std::string name, absl::TimeZone rules);

  // The zone's name, or the fixed offset as ISO 8601 writes it ("+05:30").
  std::string Name() const;
  std::chrono::seconds OffsetAt(date::sys_seconds instant) const;
  // The first instant of a local date: its midnight, or where a change of the
  // clocks that skips that midnight ends.
  date::sys_seconds DayStart(date::local_days day) const;
  // [start, end) cut where the offset changes.
  std::vector<ClockStretch> Stretches(date::sys_seconds start, date::sys_seconds end) const;
  // The same into `stretches`, whose room a series of days reuses.
  void Stretches(date::sys_seconds start, date::sys_seconds end, std::vector<ClockStretch>& stretches) const;
  date::local_days Today(std::chrono::system_clock::time_point now) const;
  // The local date of any instant (a system_clock time point spans only the years 1678 to 2261).
  date::local_days LocalDayOf(date::sys_seconds instant) const;

 private:
  std::string name_;  // empty for a fixed offset
  absl::TimeZone rules_;
  std::chrono::seconds fixedOffset_{0};
};

// The zone of that name in the system's database (links included), read from
// its one file there; nothing for a name that is no zone's (a path of its own,
// a folder, posixrules); ZoneFileError when its file cannot be
// read or is damaged.
std::optional<ZoneClock> ZoneNamed(std::string_view name);

// The system's local zone: the one TZ names when it is set, read as the C
// library reads it (a name, ":Area/City", or ":PATH" of a file in the
// database's folder, TZDIR's or /usr/share/zoneinfo, or /etc/localtime),
// otherwise the system's own. Nothing when TZ names no zone of the database or
// the system has none; then `refusal`, when given, says why.
std::optional<ZoneClock> LocalZone(std::string* refusal = nullptr);

}  // namespace tavrel

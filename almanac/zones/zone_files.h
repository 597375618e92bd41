#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include <absl/time/time.h>

namespace tavrel {

// Where the system keeps its time zone database (tzdata).
constexpr const char* kSystemZoneDatabase = "/usr/share/zoneinfo";

// The folder of the time zone database: TZDIR when it is set, as the C library
// looks, otherwise the system's.
std::filesystem::path ZoneDatabaseFolder();

// A zone's file that is there but cannot be read (a FIFO, say, which is not
// waited on); the message names it and why.
class ZoneFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The rules of the zone file at `file`, read through platform::FileInput
// and handed to Abseil's reader as bytes, so that it opens no file itself.
// Only as much of the file is read as its format needs (ZoneFileNeeds).
// Nothing when no file is there, the path is a folder or runs through a file,
// or the file is text (a table of the database, not a zone); ZoneFileError,
// naming the file, when it cannot be read or is damaged (empty, cut short,
// without the format's start).
std::optional<absl::TimeZone> ZoneRulesOfFile(const std::filesystem::path& file);

}  // namespace tavrel

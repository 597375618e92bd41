/*
 * Finds where a zone file ends from the counts in its headers, without reading the data between
 * them. ZoneFileNeeds keeps no state, so each call must get all bytes from the file's start.
 */
#include "almanac/zones/zone_file_extent.h"

#include <algorithm>
#include <cstdint>

namespace tavrel {
namespace {

constexpr std::size_t kHeaderBytes = 44;
constexpr std::size_t kMostFooterBytes = 4096;  // a TZ string is some dozens of bytes

// The counts are big-endian, four bytes each, from byte 20: k = 3 starts at byte 32. Without the
// unsigned cast, bytes from 0x80 up could be sign-extended and spoil the sum.
std::uint64_t CountAt(std::string_view header, std::size_t k) {
  const std::size_t at = 20 + 4 * k;
  std::uint64_t count = 0;
  for (std::size_t i = 0; i < 4; ++i) count = count << 8 | static_cast<unsigned char>(header[at + i]);
  return count;
}

// The data block after a header: its transition times take `timeBytes` bytes, its leap records `leapBytes`.
std::uint64_t DataBytes(std::string_view header, std::uint64_t timeBytes, std::uint64_t leapBytes) {
  const std::uint64_t isUt = CountAt(header, 0), isStd = CountAt(header, 1), leaps = CountAt(header, 2),
                      times = CountAt(header, 3), types = CountAt(header, 4), chars = CountAt(header, 5);
  // Each transition has one more byte for its type. Counts below 2^32 cannot overflow 64 bits
  // here.
  return times * (timeBytes + 1) + types * 6 + chars + leaps * leapBytes + isStd + isUt;
}

std::size_t Capped(std::uint64_t bytes) {
  return static_cast<std::size_t>(std::min<std::uint64_t>(bytes, kMostZoneFileBytes));
}

}  // namespace

std::size_t ZoneFileNeeds(std::string_view start) {
  if (start.size() < kHeaderBytes) return kHeaderBytes;
  if (!start.starts_with(kZoneFileMagic)) return kHeaderBytes;
  const std::uint64_t first = kHeaderBytes + DataBytes(start, 4, 8);
  // Version 1 has no second block and no footer.
  if (start[4] == '\0') return Capped(first);
  if (start.size() < first + kHeaderBytes) return Capped(first + kHeaderBytes);
  const std::string_view second = start.substr(static_cast<std::size_t>(first));
  if (!second.starts_with(kZoneFileMagic)) return Capped(first + kHeaderBytes);
  const std::uint64_t footer = first + kHeaderBytes + DataBytes(second, 8, 12);
  // The footer: a line feed, the TZ string, a line feed.
  if (start.size() <= footer + 1) return Capped(footer + 2);
  const std::size_t end = start.find('\n', static_cast<std::size_t>(footer) + 1);
  if (end != std::string_view::npos) return Capped(end + 1);
  // Gives up on a footer without an end: returning the size held stops the caller's loop.
  if (start.size() - footer > kMostFooterBytes) return start.size();
  return Capped(start.size() + 1);
}

const char* ZoneFileDamage(std::string_view bytes) {
  if (bytes.empty()) return "it is empty";
  if (!bytes.starts_with(kZoneFileMagic)) return "it does not start as a zone file (TZif) does";
  return "it is cut short or malformed";
}

}  // namespace tavrel

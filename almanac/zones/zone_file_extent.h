#pragma once

#include <cstddef>
#include <string_view>

namespace tavrel {

// The first bytes of every zone file.
inline constexpr std::string_view kZoneFileMagic = "TZif";

// The most of a zone file that is ever read: far beyond any zone of the database.
inline constexpr std::size_t kMostZoneFileBytes = 1 << 20;

// How many bytes from its start a zone file (TZif, RFC 8536) needs, as far as
// `start`, the bytes read so far, tells: its version 1 header and data, and
// from version 2 on the second header, its data and the footer's line. More
// than start.size() when more must be read to tell (read that many, or to the
// end, and ask again); start.size() or less when the format ends there, or
// when the bytes are no zone file's and what is read already shows it. Never
// more than kMostZoneFileBytes, so that a huge file is not read whole.
std::size_t ZoneFileNeeds(std::string_view start);

// Why bytes that Abseil's reader refused are no zone, for a message:
// "it is empty", "it does not start as a zone file (TZif) does",
// "it is cut short or malformed".
const char* ZoneFileDamage(std::string_view bytes);

}  // namespace tavrel

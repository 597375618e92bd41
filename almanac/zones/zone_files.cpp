#include "almanac/zones/zone_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <absl/time/internal/cctz/include/cctz/zone_info_source.h>

#include "almanac/zones/zone_file_extent.h"
#include "platform/text/file_bytes.h"
#include "platform/text/quoted_text.h"

namespace tavrel {
namespace {

namespace cctz = absl::time_internal::cctz;

// The bytes of the zone file this thread is loading; Abseil calls its source
// factory on the thread that loads.
thread_local const std::string* loadingZoneBytes = nullptr;

// The bytes as Abseil's reader reads a file: fread and fseek over a buffer.
class ZoneBytesSource final : public cctz::ZoneInfoSource {
 public:
  explicit ZoneBytesSource(std::string_view bytes) : rest_(bytes) {}

  std::size_t Read(void* into, std::size_t size) override {
    const std::size_t count = std::min(size, rest_.size());
    std::memcpy(into, rest_.data(), count);
    rest_.remove_prefix(count);
    return count;
  }

  int Skip(std::size_t offset) override {
    // A skip beyond the end is a file cut short.
    if (offset > rest_.size()) return -1;
    rest_.remove_prefix(offset);
    return 0;
  }

 private:
  std::string_view rest_;
};

// Only the bytes read here: never a file of the reader's own choosing.
std::unique_ptr<cctz::ZoneInfoSource> LoadingZoneSource(
    const std::string&, const std::function<std::unique_ptr<cctz::ZoneInfoSource>(const std::string&)>&) {
  if (loadingZoneBytes == nullptr) return nullptr;
  return std::make_unique<ZoneBytesSource>(*loadingZoneBytes);
}

// Whether a read that failed found nothing there to read: no file, a folder,
// a path through a file or one too long; anything else is a fault to name.
bool NothingToRead(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  return errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG;
}

// As far as the format needs, not the whole of a file that could be any size.
std::optional<std::string> ZoneFileBytes(const std::filesystem::path& file) {
  platform::FileInput in(file);
  std::string bytes, room;
  for (std::size_t needs = ZoneFileNeeds(bytes); needs > bytes.size(); needs = ZoneFileNeeds(bytes)) {
    const auto piece = in.Read(room);
    if (!piece) {
      if (in.Missing() || NothingToRead(file)) return std::nullopt;
      throw ZoneFileError("the zone's file " + platform::QuotedPath(file.string()) +
                          " cannot be read: " + in.Failure());
    }
    if (piece->empty()) break;
    bytes += *piece;
  }
  bytes.resize(std::min(bytes.size(), ZoneFileNeeds(bytes)));
  return bytes;
}

// Text of a table, not the binary of a zone: a non-empty start without NUL or other control bytes.
bool IsText(std::string_view bytes) {
  return !bytes.empty() && std::all_of(bytes.begin(), bytes.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 || c == '\n' || c == '\t' || c == '\r';
  });
}

}  // namespace

std::filesystem::path ZoneDatabaseFolder() {
  const char* folder = std::getenv("TZDIR");
  return folder && *folder ? folder : kSystemZoneDatabase;
}

std::optional<absl::TimeZone> ZoneRulesOfFile(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ZoneFileBytes(file);
  if (!bytes) return std::nullopt;
  loadingZoneBytes = &*bytes;
  absl::TimeZone rules;
  // Abseil keeps each zone it loaded under the name it was given: the path, with a
  // prefix that no zone of its own ("UTC", "Fixed/UTC+01:00:00") begins with.
  const bool loaded = absl::LoadTimeZone("file:" + file.string(), &rules);
  loadingZoneBytes = nullptr;
  if (loaded) return rules;
  // The database's folder holds text tables beside its zones (zone.tab): such a file is no zone.
  // One that starts as a zone file does is a zone's, however little of it is left.
  if (!bytes->starts_with(kZoneFileMagic) && IsText(*bytes)) return std::nullopt;
  throw ZoneFileError("the zone's file " + platform::QuotedPath(file.string()) +
                      " is damaged: " + ZoneFileDamage(*bytes));
}

}  // namespace tavrel

// Abseil's documented hook for where zone files come from.
namespace absl {
ABSL_NAMESPACE_BEGIN
namespace time_internal::cctz_extension {
ZoneInfoSourceFactory zone_info_source_factory = tavrel::LoadingZoneSource;
}  // namespace time_internal::cctz_extension
ABSL_NAMESPACE_END
}  // namespace absl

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

}  // namespace

std::filesystem::path ZoneDatabaseFolder() {
  const char* folder = std::getenv("TZDIR");
  return folder && *folder ? folder : kSystemZoneDatabase;
}

std::optional<absl::TimeZone> ZoneRulesOfFile(const std::filesystem::path& file) {
  const platform::FileRead read = platform::ReadFileChecked(file);
  if (!read.Bytes) {
    if (read.Missing || NothingToRead(file)) return std::nullopt;
    throw ZoneFileError("the zone's file " + platform::QuotedText(file.string()) +
                        " cannot be read: " + read.Reason);
  }
  loadingZoneBytes = &*read.Bytes;
  absl::TimeZone rules;
  // Abseil keeps each zone it loaded under the name it was given: the path, with a
  // prefix that no zone of its own ("UTC", "Fixed/UTC+01:00:00") begins with.
  const bool loaded = absl::LoadTimeZone("file:" + file.string(), &rules);
  loadingZoneBytes = nullptr;
  if (!loaded) return std::nullopt;
  return rules;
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

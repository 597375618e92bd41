#include "file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace platform {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kPermissionBits = 07777;
constexpr int kTemporaryNameAttempts = 100;
constexpr std::size_t kReadChunk = 65536;  // bytes

// A descriptor closed when it goes out of scope, unless closed before.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  int Get() const { return fd_; }
  bool IsValid() const { return fd_ >= 0; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The temporary sits beside the file, so that the rename stays on one file system.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = file;
  temporary.replace_filename("." + file.filename().string() + "." + std::to_string(::getpid()) + "." +
                             std::to_string(counter++) + ".tmp");
  return temporary;
}

// Where the bytes should go: the file itself, or the target of a link.
std::optional<std::filesystem::path> ResolvedTarget(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return file;
  auto target = std::filesystem::weakly_canonical(file, error);
  if (error) return std::nullopt;
  return target;
}

bool WriteTemporary(const std::filesystem::path& temporary, int fd, std::string_view bytes,
                    std::optional<mode_t> mode) {
  Descriptor out(fd);
  // Keeping the permissions is best effort: a file system without them still takes the data.
  if (mode) static_cast<void>(::fchmod(out.Get(), *mode));
  const bool written = WriteAll(out.Get(), bytes) && ::fsync(out.Get()) == 0;
  const bool closed = out.Close();
  if (written && closed) return true;
  ::unlink(temporary.c_str());
  return false;
}

// Makes the rename itself durable; it has happened either way, so a failure here changes nothing.
void FlushFolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  Descriptor dir(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (dir.IsValid()) static_cast<void>(::fsync(dir.Get()));
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
  Descriptor in(OpenRetrying(file.c_str(), O_RDONLY));
  struct stat info {};
  if (!in.IsValid() || ::fstat(in.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::string bytes;
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t count = ::read(in.Get(), chunk, sizeof chunk);
    if (count < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (count == 0) return bytes;
    bytes.append(chunk, static_cast<std::size_t>(count));
  }
}

bool ReplaceFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  const auto target = ResolvedTarget(file);
  if (!target) return false;
  std::optional<mode_t> keptMode;
  struct stat info {};
  if (::stat(target->c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode) || ::access(target->c_str(), W_OK) != 0) return false;
    keptMode = info.st_mode & kPermissionBits;
  } else if (errno != ENOENT) {
    return false;
  }
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    const std::filesystem::path temporary = TemporaryPathFor(*target);
    const int fd = OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, kNewFileMode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (!WriteTemporary(temporary, fd, bytes, keptMode)) return false;
    if (::rename(temporary.c_str(), target->c_str()) != 0) {
      ::unlink(temporary.c_str());
      return false;
    }
    FlushFolderOf(*target);
    return true;
  }
  return false;
}

}  // namespace platform

#include "platform/text/file_bytes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>

namespace platform {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kPermissionBits = 07777;
constexpr int kTemporaryNameAttempts = 100;
constexpr std::size_t kReadChunk = 65536;  // bytes
constexpr std::string_view kTemporarySuffix = ".tmp";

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
    if (written < 0 && errno == EINTR) continue;
    // Nothing written of a non-empty rest would loop for ever: a full disk says so.
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string TemporaryPrefixOf(const std::filesystem::path& file) {
  return "." + file.filename().string() + ".";
}

// The temporary sits beside the file, so that the rename stays on one file system:
// ".<name>.<pid>.<n>.tmp", the pid telling whose save it is.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = file;
  temporary.replace_filename(TemporaryPrefixOf(file) + std::to_string(::getpid()) + "." +
                             std::to_string(counter++) + std::string(kTemporarySuffix));
  return temporary;
}

// The pid in the name of one of the file's temporaries; nothing for any other name.
std::optional<pid_t> SaverOfTemporary(std::string_view name, const std::filesystem::path& file) {
  const std::string prefix = TemporaryPrefixOf(file);
  if (!name.starts_with(prefix) || !name.ends_with(kTemporarySuffix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  name.remove_suffix(kTemporarySuffix.size());
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view pidText = name.substr(0, dot), counterText = name.substr(dot + 1);
  const auto allDigits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  pid_t pid = 0;
  if (!allDigits(pidText) || !allDigits(counterText) ||
      std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid).ec != std::errc() || pid <= 0) {
    return std::nullopt;
  }
  return pid;
}

// A process that exists, whoever it belongs to.
bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// A save holds a lock on its temporary until the temporary has taken the file's
// place, and a lock goes with the process that held it. So a temporary is a
// dead save's only when its pid runs no process here and nobody holds its lock:
// the pid covers the moment between a save's creating its temporary and locking
// it, the lock a save in another pid namespace that shares the folder.
void RemoveTemporariesOfDeadSaves(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path candidate = entry.path();
    const auto pid = SaverOfTemporary(candidate.filename().native(), file);
    if (!pid || IsRunning(*pid)) continue;
    // No link followed, no wait on a pipe of that name.
    Descriptor held(OpenRetrying(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
    struct stat opened {
    }, named{};
    if (!held.IsValid() || ::fstat(held.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        ::flock(held.Get(), LOCK_EX | LOCK_NB) != 0) {
      continue;
    }
    // Still the same file under that name: nobody removed it and made another meanwhile.
    if (::lstat(candidate.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino) {
      ::unlink(candidate.c_str());
    }
  }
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
    // The lock lives on the second descriptor until the temporary is gone or in place.
    Descriptor lock(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (!lock.IsValid() || ::flock(lock.Get(), LOCK_EX) != 0) {
      ::close(fd);
      ::unlink(temporary.c_str());
      return false;
    }
    if (!WriteTemporary(temporary, fd, bytes, keptMode)) return false;
    if (::rename(temporary.c_str(), target->c_str()) != 0) {
      ::unlink(temporary.c_str());
      return false;
    }
    lock.Close();
    FlushFolderOf(*target);
    RemoveTemporariesOfDeadSaves(*target);
    return true;
  }
  return false;
}

OverwriteResult OverwriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  Descriptor out(OpenRetrying(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, kNewFileMode));
  if (!out.IsValid()) return OverwriteResult::NotCreated;
  const bool written = WriteAll(out.Get(), bytes);
  const bool closed = out.Close();
  return written && closed ? OverwriteResult::Written : OverwriteResult::NotAllWritten;
}

}  // namespace platform

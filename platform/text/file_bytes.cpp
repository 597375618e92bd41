#include "platform/text/file_bytes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace platform {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kPermissionBits = 07777;
constexpr int kTemporaryNameAttempts = 100;
constexpr std::size_t kReadChunk = 65536;  // bytes
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kMostLinks = 40;  // as the kernel follows at most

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

}  // namespace

namespace {

std::string ErrnoText() { return std::strerror(errno); }

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

// What is not a regular file, said in a few words.
std::string NotRegularReason(mode_t mode) {
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(mode)) return "not a regular file but a FIFO";
  if (S_ISCHR(mode)) return "not a regular file but a character device";
  if (S_ISBLK(mode)) return "not a regular file but a block device";
  if (S_ISSOCK(mode)) return "not a regular file but a socket";
  return "not a regular file";
}

// The kernel's protected_symlinks rule: in a sticky folder that everybody may
// write, only a link of the user's or of the folder's owner is followed.
std::string LinkRefusal(const std::filesystem::path& link, const struct stat& linkInfo) {
  struct stat folder {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return ErrnoText();
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  if (shared && linkInfo.st_uid != ::geteuid() && linkInfo.st_uid != folder.st_uid)
    return std::string(std::strerror(EACCES)) + ": another user's link in a sticky world-writable folder";
  return {};
}

// Where a name leads: the file itself, or the end of its chain of links, each
// link checked by the rule. Info is empty when nothing is there (a dangling
// link's target is then Target); Reason is set when the name is refused.
struct Resolved {
  std::filesystem::path Target;
  std::optional<struct stat> Info;
  bool KernelFollows = false;  // a link of /proc that names no path: open it by its own name
  std::string Reason;
};

Resolved Resolve(const std::filesystem::path& file) {
  std::filesystem::path current = file;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno != ENOENT || hop == 0)
        return {current, std::nullopt, false, errno == ENOENT ? "" : ErrnoText()};
      // A link of /proc to a pipe or a deleted file reads as no path, yet the kernel follows it.
      struct stat followed {};
      if (::stat(file.c_str(), &followed) == 0) return {file, followed, true, ""};
      return {current, std::nullopt, false, ""};
    }
    if (!S_ISLNK(info.st_mode)) return {current, info, false, ""};
    if (std::string refusal = LinkRefusal(current, info); !refusal.empty())
      return {current, std::nullopt, false, std::move(refusal)};
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0) return {current, std::nullopt, false, ErrnoText()};
    target.resize(static_cast<std::size_t>(length));
    const std::filesystem::path next(target);
    current = next.is_absolute() ? next : FolderOf(current) / next;
  }
  return {current, std::nullopt, false, std::strerror(ELOOP)};
}

// Opened, and still the file that was looked at, or refused.
int OpenResolved(const Resolved& resolved, int flags, std::string& reason, mode_t mode = 0) {
  // No wait on a FIFO or a device put there since, and no link followed that the rule did not check.
  const int fd =
      OpenRetrying(resolved.Target.c_str(),
                   flags | O_NONBLOCK | O_NOCTTY | (resolved.KernelFollows ? 0 : O_NOFOLLOW), mode);
  if (fd < 0) {
    reason = ErrnoText();
    return -1;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    reason = ErrnoText();
  } else if (resolved.Info &&
             (opened.st_dev != resolved.Info->st_dev || opened.st_ino != resolved.Info->st_ino)) {
    reason = "changed while it was opened";
  } else if (!S_ISREG(opened.st_mode) && !S_ISCHR(opened.st_mode) && !S_ISFIFO(opened.st_mode)) {
    reason = NotRegularReason(opened.st_mode);
  } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    reason = ErrnoText();
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

// Makes the rename itself durable; it has happened either way, so a failure here changes nothing.
void FlushFolderOf(const std::filesystem::path& file) {
  Descriptor dir(OpenRetrying(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY));
  if (dir.IsValid()) static_cast<void>(::fsync(dir.Get()));
}

}  // namespace

bool WriteAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    // Nothing written of a non-empty rest would loop for ever: a full disk says so.
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

FileRead ReadFileChecked(const std::filesystem::path& file) {
  FileRead read;
  const Resolved resolved = Resolve(file);
  if (!resolved.Reason.empty()) {
    read.Reason = resolved.Reason;
    return read;
  }
  if (!resolved.Info) {
    read.Missing = true;
    return read;
  }
  if (!S_ISREG(resolved.Info->st_mode)) {
    read.Reason = NotRegularReason(resolved.Info->st_mode);
    return read;
  }
  Descriptor in(OpenResolved(resolved, O_RDONLY, read.Reason));
  if (!in.IsValid()) return read;
  std::string bytes;
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t count = ::read(in.Get(), chunk, sizeof chunk);
    if (count < 0) {
      if (errno == EINTR) continue;
      read.Reason = ErrnoText();
      return read;
    }
    if (count == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(count));
  }
  read.Bytes = std::move(bytes);
  return read;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
  return ReadFileChecked(file).Bytes;
}

FileReplacement::FileReplacement(std::filesystem::path file, ReplaceTargets targets)
    : file_(std::move(file)), targets_(targets) {}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty() && !committed_) ::unlink(temporary_.c_str());
  if (lock_ >= 0) ::close(lock_);
}

bool FileReplacement::Fail(std::string reason) {
  if (failure_.empty()) failure_ = std::move(reason);
  return false;
}

bool FileReplacement::Open() {
  opened_ = true;
  const Resolved resolved = Resolve(file_);
  if (!resolved.Reason.empty()) return Fail(resolved.Reason);
  target_ = resolved.Target;
  if (resolved.Info) {
    const mode_t mode = resolved.Info->st_mode;
    if ((S_ISCHR(mode) || S_ISFIFO(mode)) && targets_ == ReplaceTargets::OrStreamDevice) {
      // Nothing to replace: the bytes go straight to the device or the pipe, as to standard output.
      std::string reason;
      fd_ = OpenResolved(resolved, O_WRONLY, reason);
      return fd_ >= 0 || Fail(reason);
    }
    if (!S_ISREG(mode)) return Fail(NotRegularReason(mode));
    if (::access(target_.c_str(), W_OK) != 0) return Fail(ErrnoText());
    kept_ = resolved.Info;
  }
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    const std::filesystem::path temporary = TemporaryPathFor(target_);
    const int fd = OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, kNewFileMode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return Fail(ErrnoText());
    }
    fd_ = fd;
    temporary_ = temporary;
    // The lock lives on the second descriptor until the temporary is gone or in place.
    lock_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0) return Fail(ErrnoText());
    if (kept_) {
      struct stat made {};
      if (::fstat(fd_, &made) != 0) return Fail(ErrnoText());
      if ((made.st_uid != kept_->st_uid || made.st_gid != kept_->st_gid) &&
          ::fchown(fd_, kept_->st_uid, kept_->st_gid) != 0) {
        // Another user's file would become ours; a group that cannot be kept is only the group.
        if (made.st_uid != kept_->st_uid)
          return Fail(std::string("its owner cannot be kept: ") + ErrnoText());
        static_cast<void>(::fchown(fd_, static_cast<uid_t>(-1), kept_->st_gid));
      }
      // After the owner, which would clear the set-id bits. Best effort: a file system without them
      // still takes the data.
      static_cast<void>(::fchmod(fd_, kept_->st_mode & kPermissionBits));
    }
    return true;
  }
  return Fail(std::strerror(EEXIST));
}

bool FileReplacement::Write(std::string_view bytes) {
  if (!failure_.empty() || committed_) return false;
  if (!opened_ && !Open()) return false;
  return WriteAllTo(fd_, bytes) || Fail(ErrnoText());
}

bool FileReplacement::Commit() {
  if (!failure_.empty() || committed_) return failure_.empty();
  if (!opened_ && !Open()) return false;
  if (temporary_.empty()) {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fail(ErrnoText());
    committed_ = true;
    return true;
  }
  if (::fsync(fd_) != 0) return Fail(ErrnoText());
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return Fail(ErrnoText());
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(ErrnoText());
  committed_ = true;
  ::close(lock_);
  lock_ = -1;
  FlushFolderOf(target_);
  RemoveTemporariesOfDeadSaves(target_);
  return true;
}

std::string ReplaceFileChecked(const std::filesystem::path& file, std::string_view bytes) {
  FileReplacement replacement(file);
  if (replacement.Write(bytes)) replacement.Commit();
  return replacement.Failure();
}

bool ReplaceFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  return ReplaceFileChecked(file, bytes).empty();
}

OverwriteResult OverwriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  const Resolved resolved = Resolve(file);
  // A character device (/dev/null, a terminal) takes the bytes as they are; a FIFO could hold them up.
  const auto writable = [](mode_t mode) { return S_ISREG(mode) || S_ISCHR(mode); };
  if (!resolved.Reason.empty() || (resolved.Info && !writable(resolved.Info->st_mode)))
    return OverwriteResult::NotCreated;
  std::string reason;
  Descriptor out(OpenResolved(resolved, O_WRONLY | O_CREAT, reason, kNewFileMode));
  struct stat opened {};
  // Made since as something else: not touched.
  if (!out.IsValid() || ::fstat(out.Get(), &opened) != 0 || !writable(opened.st_mode))
    return OverwriteResult::NotCreated;
  // Emptied only now that it is known to be the file to write.
  const bool emptied = !S_ISREG(opened.st_mode) || ::ftruncate(out.Get(), 0) == 0;
  const bool written = emptied && WriteAllTo(out.Get(), bytes);
  const bool closed = out.Close();
  return written && closed ? OverwriteResult::Written : OverwriteResult::NotAllWritten;
}

}  // namespace platform

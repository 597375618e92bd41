#include "platform/text/file_bytes.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>

#include "platform/text/quoted_text.h"

namespace platform {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kPermissionBits = 07777;
constexpr int kTemporaryNameAttempts = 100;
constexpr std::size_t kReadChunk = 65536;         // bytes
constexpr std::size_t kSmallestReadChunk = 4096;  // bytes, for a file that says it is empty (/proc)
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kMostLinks = 40;  // as the kernel follows at most

std::string ErrnoText() { return std::strerror(errno); }

int OpenAtRetrying(int folder, const char* name, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::openat(folder, name, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// The name's hash, so that a temporary's name is short whatever the file's is.
std::string NameHash(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char digits[17];
  const auto end = std::to_chars(digits, digits + 16, hash, 16).ptr;
  return std::string(static_cast<std::size_t>(16 - (end - digits)), '0') + std::string(digits, end);
}

std::string TemporaryPrefixOf(std::string_view fileName) { return "." + NameHash(fileName) + "."; }

// The pid in the name of one of the file's temporaries; nothing for any other name.
std::optional<pid_t> SaverOfTemporary(std::string_view name, std::string_view fileName) {
  const std::string prefix = TemporaryPrefixOf(fileName);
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
void RemoveTemporariesOfDeadSaves(int folder, std::string_view fileName) {
  const int listed = OpenAtRetrying(folder, ".", O_RDONLY | O_DIRECTORY);
  if (listed < 0) return;
  DIR* entries = ::fdopendir(listed);
  if (!entries) {
    ::close(listed);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    const std::string name = entry->d_name;
    const auto pid = SaverOfTemporary(name, fileName);
    if (!pid || IsRunning(*pid)) continue;
    // No link followed, no wait on a pipe of that name.
    Descriptor held(OpenAtRetrying(listed, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
    struct stat opened {
    }, named{};
    if (!held.IsValid() || ::fstat(held.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        ::flock(held.Get(), LOCK_EX | LOCK_NB) != 0) {
      continue;
    }
    // Still the same file under that name: nobody removed it and made another meanwhile.
    if (::fstatat(listed, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino) {
      ::unlinkat(listed, name.c_str(), 0);
    }
  }
  ::closedir(entries);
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

// The parts of a path, without the empty ones and ".": a path ending in "/"
// keeps a last "." so that it still names a folder.
std::deque<std::string> PartsOf(std::string_view path) {
  std::deque<std::string> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != ".") parts.emplace_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
    if (path.empty() && !parts.empty()) parts.emplace_back(".");
  }
  return parts;
}

// The path walked so far with one more part, as a message names it.
std::string JoinedPath(const std::string& shown, const std::string& name) {
  return shown.empty() || shown.back() == '/' ? shown + name : shown + "/" + name;
}

// The kernel's protected_symlinks rule: in a sticky folder that everybody may
// write, only a link of the user's or of the folder's owner is followed.
std::string LinkRefusal(int folder, const struct stat& link, const std::string& shown) {
  struct stat info {};
  if (::fstat(folder, &info) != 0) return ErrnoText();
  const bool shared = (info.st_mode & S_ISVTX) && (info.st_mode & S_IWOTH);
  if (shared && link.st_uid != ::geteuid() && link.st_uid != info.st_uid)
    return std::string(std::strerror(EACCES)) + ": " + QuotedPath(shown) +
           " is another user's link in a sticky world-writable folder";
  return {};
}

// What a link holds, read from the link that was checked, not from its name again.
std::optional<std::string> LinkText(int link) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = ::readlinkat(link, "", target.data(), target.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

}  // namespace

Descriptor::Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool Descriptor::Close() {
  const int fd = fd_;
  fd_ = -1;
  return fd < 0 || ::close(fd) == 0;
}

std::string TemporaryNameOf(std::string_view fileName, pid_t pid, unsigned counter) {
  return TemporaryPrefixOf(fileName) + std::to_string(pid) + "." + std::to_string(counter) +
         std::string(kTemporarySuffix);
}

// From the root or the working folder, one part at a time: each folder is
// opened without following a link, and each link met on the way is checked by
// the rule and its text put in place of its name, so that what is checked is
// what is opened and no planted link anywhere on the path is followed.
WalkedPath WalkPath(const std::filesystem::path& file) {
  WalkedPath walked;
  const std::string& path = file.native();
  if (path.empty()) {
    walked.Reason = std::strerror(ENOENT);
    return walked;
  }
  const bool absolute = path.front() == '/';
  Descriptor folder(OpenAtRetrying(AT_FDCWD, absolute ? "/" : ".", O_PATH | O_DIRECTORY));
  if (!folder.IsValid()) {
    walked.Reason = ErrnoText();
    return walked;
  }
  std::string shown = absolute ? "/" : "";  // the path walked so far, as a message names a link
  std::deque<std::string> parts = PartsOf(path);
  if (parts.empty()) parts.emplace_back(".");
  // The last link followed, for a link of /proc whose text names no path but which the kernel follows.
  Descriptor linkFolder(-1);
  std::string linkName;
  for (int links = 0; !parts.empty();) {
    const std::string name = std::move(parts.front());
    parts.pop_front();
    const bool last = parts.empty();
    if (!last) {
      // A folder on the way opens as one without following a link; only what does not (a link, a file,
      // nothing) needs the look below.
      Descriptor next(OpenAtRetrying(folder.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW));
      if (next.IsValid()) {
        shown = JoinedPath(shown, name);
        folder = std::move(next);
        linkFolder.Close();
        continue;
      }
    }
    struct stat info {};
    if (::fstatat(folder.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) {
        walked.Reason = ErrnoText();
        return walked;
      }
      struct stat followed {};
      if (linkFolder.IsValid() && ::fstatat(linkFolder.Get(), linkName.c_str(), &followed, 0) == 0) {
        walked.Folder = std::move(linkFolder);
        walked.Name = linkName;
        walked.Info = followed;
        walked.KernelFollows = true;
      } else if (last) {
        walked.Folder = std::move(folder);
        walked.Name = name;
      }
      return walked;
    }
    const std::string here = JoinedPath(shown, name);
    if (S_ISLNK(info.st_mode)) {
      Descriptor link(OpenAtRetrying(folder.Get(), name.c_str(), O_PATH | O_NOFOLLOW));
      struct stat linkInfo {};
      if (!link.IsValid() || ::fstat(link.Get(), &linkInfo) != 0) {
        walked.Reason = ErrnoText();
        return walked;
      }
      if (!S_ISLNK(linkInfo.st_mode)) {
        walked.Reason = "changed while it was opened";
        return walked;
      }
      if (std::string refusal = LinkRefusal(folder.Get(), linkInfo, here); !refusal.empty()) {
        walked.Reason = std::move(refusal);
        return walked;
      }
      const std::optional<std::string> text = LinkText(link.Get());
      if (!text) {
        walked.Reason = ErrnoText();
        return walked;
      }
      if (++links > kMostLinks) {
        walked.Reason = std::strerror(ELOOP);
        return walked;
      }
      std::deque<std::string> target = PartsOf(*text);
      if (target.empty() && !text->empty()) target.emplace_back(".");
      parts.insert(parts.begin(), target.begin(), target.end());
      linkFolder = Descriptor(OpenAtRetrying(folder.Get(), ".", O_PATH | O_DIRECTORY));
      linkName = name;
      if (!text->empty() && text->front() == '/') {
        folder = Descriptor(OpenAtRetrying(AT_FDCWD, "/", O_PATH | O_DIRECTORY));
        shown = "/";
      }
      if (parts.empty()) parts.emplace_back(".");
      continue;
    }
    if (last) {
      walked.Folder = std::move(folder);
      walked.Name = name;
      walked.Info = info;
      return walked;
    }
    if (!S_ISDIR(info.st_mode)) {
      walked.Reason = std::strerror(ENOTDIR);
      return walked;
    }
    folder = Descriptor(OpenAtRetrying(folder.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW));
    if (!folder.IsValid()) {
      walked.Reason = ErrnoText();
      return walked;
    }
    shown = here;
    linkFolder.Close();
  }
  return walked;
}

namespace {

// Opened, and still the file that was looked at, or refused.
int OpenWalked(const WalkedPath& walked, int flags, std::string& reason, mode_t mode = 0) {
  // No wait on a FIFO or a device put there since, and no link followed that the walk did not check.
  const int fd =
      OpenAtRetrying(walked.Folder.Get(), walked.Name.c_str(),
                     flags | O_NONBLOCK | O_NOCTTY | (walked.KernelFollows ? 0 : O_NOFOLLOW), mode);
  if (fd < 0) {
    reason = ErrnoText();
    return -1;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    reason = ErrnoText();
  } else if (walked.Info && (opened.st_dev != walked.Info->st_dev || opened.st_ino != walked.Info->st_ino)) {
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
void FlushFolder(int folder) {
  Descriptor dir(OpenAtRetrying(folder, ".", O_RDONLY | O_DIRECTORY));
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

FileInput::FileInput(const std::filesystem::path& file) {
  const WalkedPath walked = WalkPath(file);
  if (!walked.Reason.empty()) {
    reason_ = walked.Reason;
  } else if (!walked.Info) {
    missing_ = true;
  } else if (!S_ISREG(walked.Info->st_mode)) {
    reason_ = NotRegularReason(walked.Info->st_mode);
  } else {
    fd_ = Descriptor(OpenWalked(walked, O_RDONLY, reason_));
    // Room for the whole of a small file and one byte more, so that its end comes at the second read.
    const auto size = static_cast<std::size_t>(std::max<off_t>(walked.Info->st_size, 0));
    chunk_ = std::clamp(size + 1, kSmallestReadChunk, kReadChunk);
  }
}

std::optional<std::string_view> FileInput::Read(std::string& room) {
  if (!fd_.IsValid()) return std::nullopt;
  room.resize(chunk_);
  for (;;) {
    const ssize_t count = ::read(fd_.Get(), room.data(), room.size());
    if (count >= 0) return std::string_view(room.data(), static_cast<std::size_t>(count));
    if (errno == EINTR) continue;
    reason_ = ErrnoText();
    fd_.Close();
    return std::nullopt;
  }
}

FileRead ReadFileChecked(const std::filesystem::path& file) {
  FileRead read;
  FileInput in(file);
  std::string bytes, room;
  while (const auto piece = in.Read(room)) {
    if (piece->empty()) {
      read.Bytes = std::move(bytes);
      return read;
    }
    bytes += *piece;
  }
  read.Missing = in.Missing();
  read.Reason = in.Failure();
  return read;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
  return ReadFileChecked(file).Bytes;
}

FileReplacement::FileReplacement(std::filesystem::path file, ReplaceTargets targets)
    : file_(std::move(file)), targets_(targets) {}

FileReplacement::~FileReplacement() {
  fd_.Close();
  if (!temporary_.empty() && !committed_) ::unlinkat(folder_.Get(), temporary_.c_str(), 0);
}

bool FileReplacement::Fail(std::string reason) {
  if (failure_.empty()) failure_ = std::move(reason);
  return false;
}

bool FileReplacement::Open() {
  opened_ = true;
  WalkedPath walked = WalkPath(file_);
  if (!walked.Reason.empty()) return Fail(walked.Reason);
  if (!walked.Folder.IsValid()) return Fail(std::strerror(ENOENT));
  if (walked.Info) {
    const mode_t mode = walked.Info->st_mode;
    if ((S_ISCHR(mode) || S_ISFIFO(mode)) && targets_ == ReplaceTargets::OrStreamDevice) {
      // Nothing to replace: the bytes go straight to the device or the pipe, as to standard output.
      std::string reason;
      fd_ = Descriptor(OpenWalked(walked, O_WRONLY, reason));
      return fd_.IsValid() || Fail(reason);
    }
    if (!S_ISREG(mode)) return Fail(NotRegularReason(mode));
    if (::faccessat(walked.Folder.Get(), walked.Name.c_str(), W_OK, 0) != 0) return Fail(ErrnoText());
    kept_ = walked.Info;
  }
  folder_ = std::move(walked.Folder);
  name_ = walked.Name;
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    const std::string temporary = TemporaryNameOf(name_, ::getpid(), counter++);
    fd_ = Descriptor(OpenAtRetrying(folder_.Get(), temporary.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, kNewFileMode));
    if (!fd_.IsValid()) {
      if (errno == EEXIST) continue;
      return Fail(ErrnoText());
    }
    temporary_ = temporary;
    // The lock lives on the second descriptor until the temporary is gone or in place.
    lock_ = Descriptor(::fcntl(fd_.Get(), F_DUPFD_CLOEXEC, 0));
    if (!lock_.IsValid() || ::flock(lock_.Get(), LOCK_EX) != 0) return Fail(ErrnoText());
    if (kept_) {
      struct stat made {};
      if (::fstat(fd_.Get(), &made) != 0) return Fail(ErrnoText());
      if ((made.st_uid != kept_->st_uid || made.st_gid != kept_->st_gid) &&
          ::fchown(fd_.Get(), kept_->st_uid, kept_->st_gid) != 0) {
        // Another user's file would become ours; a group that cannot be kept is only the group.
        if (made.st_uid != kept_->st_uid)
          return Fail(std::string("its owner cannot be kept: ") + ErrnoText());
        [[maybe_unused]] const int groupKept = ::fchown(fd_.Get(), static_cast<uid_t>(-1), kept_->st_gid);
      }
      // After the owner, which would clear the set-id bits. Best effort: a file system without them
      // still takes the data.
      static_cast<void>(::fchmod(fd_.Get(), kept_->st_mode & kPermissionBits));
    }
    return true;
  }
  return Fail(std::strerror(EEXIST));
}

bool FileReplacement::Write(std::string_view bytes) {
  if (!failure_.empty() || committed_) return false;
  if (!opened_ && !Open()) return false;
  return WriteAllTo(fd_.Get(), bytes) || Fail(ErrnoText());
}

bool FileReplacement::Commit() {
  if (!failure_.empty() || committed_) return failure_.empty();
  if (!opened_ && !Open()) return false;
  if (temporary_.empty()) {
    if (!fd_.Close()) return Fail(ErrnoText());
    committed_ = true;
    return true;
  }
  if (::fsync(fd_.Get()) != 0) return Fail(ErrnoText());
  if (!fd_.Close()) return Fail(ErrnoText());
  if (::renameat(folder_.Get(), temporary_.c_str(), folder_.Get(), name_.c_str()) != 0)
    return Fail(ErrnoText());
  committed_ = true;
  lock_.Close();
  FlushFolder(folder_.Get());
  RemoveTemporariesOfDeadSaves(folder_.Get(), name_);
  return true;
}

std::string ReplaceFileChecked(const std::filesystem::path& file, std::string_view bytes) {
  FileReplacement replacement(file);
  if (replacement.Write(bytes)) replacement.Commit();
  return replacement.Failure();
}

std::string UpdateFileLocked(
    const std::filesystem::path& file,
    const std::function<std::string(const std::optional<std::string>& old)>& update) {
  const WalkedPath walked = WalkPath(file);
  if (!walked.Reason.empty()) return walked.Reason;
  if (!walked.Folder.IsValid()) return std::strerror(ENOENT);
  // The folder, not the file: the file is replaced by another while the lock is held.
  Descriptor folder(OpenAtRetrying(walked.Folder.Get(), ".", O_RDONLY | O_DIRECTORY));
  int locked;
  do {
    locked = folder.IsValid() ? ::flock(folder.Get(), LOCK_EX) : -1;
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) return ErrnoText();
  FileRead read = ReadFileChecked(file);
  if (!read.Bytes && !read.Missing) return read.Reason;
  return ReplaceFileChecked(file, update(read.Bytes));
}

bool ReplaceFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  return ReplaceFileChecked(file, bytes).empty();
}

OverwriteResult OverwriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  const WalkedPath walked = WalkPath(file);
  // A character device (/dev/null, a terminal) takes the bytes as they are; a FIFO could hold them up.
  const auto writable = [](mode_t mode) { return S_ISREG(mode) || S_ISCHR(mode); };
  if (!walked.Reason.empty() || !walked.Folder.IsValid() || (walked.Info && !writable(walked.Info->st_mode)))
    return OverwriteResult::NotCreated;
  std::string reason;
  Descriptor out(OpenWalked(walked, O_WRONLY | O_CREAT, reason, kNewFileMode));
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

#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Every file read or written here goes by one rule, so that no planted name
// can block a program or turn its write elsewhere:
// - a symbolic link, the last part of the path or any folder on the way, is
//   followed only where the kernel's protected-links rule would follow it,
//   whatever the kernel's own setting: not in a sticky, world-writable folder
//   unless the link is the user's or the folder owner's. The path is walked a
//   part at a time from the root or the working folder, each part opened
//   without following a link, so that what is checked is what is opened;
// - only a regular file is read or replaced: a FIFO, a device or a folder is
//   refused before it is opened, and what is opened is checked again, opened
//   without waiting, so that nothing can block;
// - a link whose target is missing keeps the link: the target is created.
// Each refusal gives its reason as one short text, `strerror`'s where there
// is one; a refused link is named in it.

// A descriptor closed when it goes out of scope, unless closed before.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept;
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor() { Close(); }

  int Get() const { return fd_; }
  bool IsValid() const { return fd_ >= 0; }
  bool Close();

 private:
  int fd_;
};

// Where a path leads by the rule: the folder that holds its last entry (opened
// as O_PATH) and that entry's name in it, after every link was followed.
struct WalkedPath {
  Descriptor Folder;                // not valid when a folder on the way is missing, or refused
  std::string Name;                 // the entry in Folder
  std::optional<struct stat> Info;  // the entry itself; empty when nothing is there
  bool KernelFollows = false;       // a link of /proc that names no path: opened by its own name
  std::string Reason;               // why the path is refused; empty when it is not
};

WalkedPath WalkPath(const std::filesystem::path& file);

// A regular file opened for reading by the rule, read a piece at a time.
class FileInput {
 public:
  explicit FileInput(const std::filesystem::path& file);

  // The next piece of the file, in `room`; empty at its end; nothing when it
  // is missing, refused or a read failed (Failure says why).
  std::optional<std::string_view> Read(std::string& room);
  bool Missing() const { return missing_; }
  const std::string& Failure() const { return reason_; }

 private:
  Descriptor fd_;
  std::size_t chunk_ = 0;  // bytes a read asks for
  bool missing_ = false;
  std::string reason_;
};

// What became of a read.
struct FileRead {
  std::optional<std::string> Bytes;  // the whole contents; nothing when missing or refused
  bool Missing = false;              // no file of that name, or a link to none
  std::string Reason;                // why there are no bytes, when the file exists
};

FileRead ReadFileChecked(const std::filesystem::path& file);

// The whole contents of a regular file; nothing when it is missing, is not a
// regular file (a folder, say) or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

// Where the new contents of a replacement may go besides a regular file.
enum class ReplaceTargets {
  RegularFile,    // a settings file: nothing else
  OrStreamDevice  // an output the user names: a character device or a pipe is written directly
};

// The name of a save's temporary beside the file `fileName`:
// ".<hash of the name>.<pid>.<n>.tmp", short whatever the file's name, so that
// any name the folder allows can be replaced.
std::string TemporaryNameOf(std::string_view fileName, pid_t pid, unsigned counter);

// A file's new contents, written a piece at a time into a temporary file in the
// same folder, flushed to the disk and put in the file's place by Commit, so a
// crash leaves either the old contents or the new. A replaced file keeps its
// permission bits and its owner and group (refused when its owner cannot be
// kept); a read-only file counts as not writable although its folder would
// allow the replacement. Nothing is opened before the first write or the
// commit. Without Commit the temporary is removed and the file is as it was.
// After a replacement, the temporaries of earlier saves of the same file that
// were killed half-way are removed; those of saves still running stay.
class FileReplacement {
 public:
  explicit FileReplacement(std::filesystem::path file, ReplaceTargets targets = ReplaceTargets::RegularFile);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  // False once anything failed; the reason stays in Failure.
  bool Write(std::string_view bytes);
  bool Commit();
  // Why the bytes did not reach the file; empty while nothing failed.
  const std::string& Failure() const { return failure_; }

 private:
  bool Open();
  bool Fail(std::string reason);

  std::filesystem::path file_;
  ReplaceTargets targets_;
  Descriptor folder_;                // where the bytes go: the file's folder, or a link's target's
  std::string name_;                 // the file's name in it
  std::string temporary_;            // empty when writing directly or not yet opened
  std::optional<struct stat> kept_;  // the replaced file's owner and mode
  Descriptor fd_;
  Descriptor lock_;
  bool opened_ = false;
  bool committed_ = false;
  std::string failure_;
};

// Gives the file exactly these bytes, in one step, as FileReplacement does;
// the reason when it could not, empty when it did.
std::string ReplaceFileChecked(const std::filesystem::path& file, std::string_view bytes);

// Replaces the file, as ReplaceFileChecked does, with what `update` makes of
// its contents (nothing when it is missing), under an advisory lock (flock)
// on the folder that holds it, which every such update there takes: two
// updates at once never mix, the later one reads what the earlier wrote. A
// file that is there but cannot be read is not replaced. The reason when it
// could not, empty when it did.
std::string UpdateFileLocked(const std::filesystem::path& file,
                             const std::function<std::string(const std::optional<std::string>& old)>& update);

// The same; false, with the file as it was and no temporary left, when the file
// or its folder cannot be written, the file is not a regular file, or the disk is full.
bool ReplaceFileBytes(const std::filesystem::path& file, std::string_view bytes);

enum class OverwriteResult { Written, NotCreated, NotAllWritten };

// Creates the file, or empties an existing one, and writes the bytes into it
// directly (not in one step, unlike ReplaceFileBytes), by the rule above: not
// created when it is no regular file or a link that may not be followed. The
// file is closed either way. A new file gets the permissions any new file gets;
// an existing one keeps its own and its owner.
OverwriteResult OverwriteFileBytes(const std::filesystem::path& file, std::string_view bytes);

// Every byte to the descriptor, through interruptions and short writes; false
// with errno set when the rest cannot be written.
bool WriteAllTo(int fd, std::string_view bytes);

}  // namespace platform

#include "platform/text/file_bytes.h"

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/temporary_folder.h"

namespace {

// The pid of a process that has ended and been reaped.
pid_t EndedPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

std::string TemporaryName(const std::string& file, pid_t pid, const std::string& counter) {
  return "." + file + "." + std::to_string(pid) + "." + counter + ".tmp";
}

// A file with a lock on it for as long as the object lives, as a save holds on its temporary.
class LockedFile {
 public:
  explicit LockedFile(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
  }
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  ~LockedFile() { ::close(fd_); }

 private:
  int fd_;
};

TEST(ReplaceFileBytes, RemovesOnlyTheTemporariesOfEndedSaves) {
  const pid_t ended = EndedPid();
  struct Row {
    const char* name;
    std::string entry;
    bool folder;
    bool locked;
    bool removed;
  };
  const Row rows[] = {
      {"an ended save's temporary", TemporaryName("config.txt", ended, "0"), false, false, true},
      {"a running save's temporary", TemporaryName("config.txt", ::getppid(), "3"), false, false, false},
      {"a locked temporary, its saver in another pid namespace", TemporaryName("config.txt", ended, "1"),
       false, true, false},
      {"another file's temporary", TemporaryName("other.txt", ended, "0"), false, false, false},
      {"a counter that is no number", TemporaryName("config.txt", ended, "x"), false, false, false},
      {"no leading dot", TemporaryName("config.txt", ended, "0").substr(1), false, false, false},
      {"a folder of that name", TemporaryName("config.txt", ended, "2"), true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TemporaryFolder folder;
    const auto entry = folder / row.entry;
    if (row.folder) {
      std::filesystem::create_directory(entry);
    } else {
      WriteBytes(entry, "half a save");
    }
    std::optional<LockedFile> lock;
    if (row.locked) lock.emplace(entry);

    ASSERT_TRUE(platform::ReplaceFileBytes(folder / "config.txt", "[main]\r\n"));
    EXPECT_EQ(ReadBytes(folder / "config.txt"), "[main]\r\n");
    EXPECT_EQ(std::filesystem::exists(entry), !row.removed);
  }
}

TEST(ReplaceFileBytes, LeavesTheTargetOfALinkNamedLikeATemporary) {
  TemporaryFolder folder;
  WriteBytes(folder / "kept", "kept");
  const auto link = folder / TemporaryName("config.txt", EndedPid(), "0");
  std::filesystem::create_symlink(folder / "kept", link);

  ASSERT_TRUE(platform::ReplaceFileBytes(folder / "config.txt", "x"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(folder / "kept"), "kept");
}

TEST(OverwriteFileBytes, WritesOrSaysWhatFailed) {
  TemporaryFolder folder;
  WriteBytes(folder / "old", "older and longer");
  std::filesystem::create_directory(folder / "folder");
  EXPECT_EQ(platform::OverwriteFileBytes(folder / "old", "new"), platform::OverwriteResult::Written);
  EXPECT_EQ(ReadBytes(folder / "old"), "new");
  EXPECT_EQ(platform::OverwriteFileBytes(folder / "folder", "new"), platform::OverwriteResult::NotCreated);
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_EQ(platform::OverwriteFileBytes("/dev/full", "new"), platform::OverwriteResult::NotAllWritten);
  }
}

}  // namespace

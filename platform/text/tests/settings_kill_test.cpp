// A process saving a big config.txt is killed at each step of the save; the
// file must then be byte for byte the old one or the new one, and the next
// save must still work. The steps are seen through fsync and renameat, which
// this test wraps at link time (-Wl,--wrap).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/ini_profile.h"
#include "testing/temporary_folder.h"

namespace {

enum class KillPoint { kNone, kHalfWritten, kWrittenNotFlushed, kFlushedNotReplaced, kReplaced };

// Set only in the child that is to die.
KillPoint armed = KillPoint::kNone;

[[noreturn]] void DieNow() {
  ::kill(::getpid(), SIGKILL);
  std::abort();
}

// Comment lines make the file big enough for a save to take a while, as a torn write would need.
// `longValue` is the value of its key "long".
std::string BigSettings(const std::string& longValue) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "; line " + std::to_string(i) + " of a long comment\r\n";
  return text + "[main]\r\nlong=" + longValue + "\r\nampl=37\r\nhour=-3\r\n";
}

}  // namespace

extern "C" {
int __real_fsync(int fd);
int __real_renameat(int fromFolder, const char* from, int toFolder, const char* to);

int __wrap_fsync(int fd) {
  if (armed == KillPoint::kHalfWritten) {
    // What a kill in the middle of the write leaves in the temporary.
    if (::ftruncate(fd, ::lseek(fd, 0, SEEK_END) / 2) != 0) std::abort();
    DieNow();
  }
  if (armed == KillPoint::kWrittenNotFlushed) DieNow();
  return __real_fsync(fd);
}

int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  if (armed == KillPoint::kFlushedNotReplaced) DieNow();
  const int result = __real_renameat(fromFolder, from, toFolder, to);
  if (armed == KillPoint::kReplaced) DieNow();
  return result;
}
}

namespace {

// Runs the save in a child armed to die at the point; its wait status.
int SaveInAChild(const std::filesystem::path& file, KillPoint point, const std::string& value) {
  const pid_t child = ::fork();
  if (child == 0) {
    armed = point;
    ::_exit(platform::WriteProfileString(file, "main", "long", value) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

TEST(SettingsKilledWhileSaving, HoldTheOldOrTheNewBytes) {
  struct Row {
    const char* name;
    KillPoint point;
    bool replaced;
  };
  const Row rows[] = {
      {"killed with half the bytes written", KillPoint::kHalfWritten, false},
      {"killed before the bytes are flushed", KillPoint::kWrittenNotFlushed, false},
      {"killed before the file is replaced", KillPoint::kFlushedNotReplaced, false},
      {"killed once the file is replaced", KillPoint::kReplaced, true},
      {"not killed", KillPoint::kNone, true},
  };
  const std::string value(1000, '5');
  const std::string oldBytes = BigSettings("55");
  const std::string newBytes = BigSettings(value);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TemporaryFolder folder;
    const auto file = folder / "config.txt";
    WriteBytes(file, oldBytes);

    const int status = SaveInAChild(file, row.point, value);
    if (row.point == KillPoint::kNone) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    } else {
      // Proves the save reached the step at which the child was to die.
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }
    const std::string left = ReadBytes(file);
    EXPECT_TRUE(left == (row.replaced ? newBytes : oldBytes))
        << left.size() << " bytes, the old file has " << oldBytes.size() << ", the new " << newBytes.size();

    // A temporary left by the killed save is in nobody's way, and the next save removes it.
    ASSERT_TRUE(platform::WriteProfileString(file, "main", "long", "7"));
    EXPECT_TRUE(ReadBytes(file) == BigSettings("7"));
    EXPECT_EQ(FileNamesIn(folder.Path()), std::vector<std::string>{"config.txt"});
  }
}

}  // namespace

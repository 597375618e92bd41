/*
 * Runs saves, reads and direct writes on real files and checks both the outcome and what is left
 * on the disk. The first tests cover the temporaries that ended saves leave behind. The table of
 * hostile files then goes through one parameterised test: a row's function prepares a fresh
 * folder, FileOf finds the path to use, the operation runs, and a second function may check the
 * folder afterwards. The remaining tests cover writing in pieces with a commit, long file names
 * and reads of many sizes.
 */
#include "platform/text/file_bytes.h"

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/temporary_folder.h"

namespace {

// The pid of a process that has ended and been reaped.
pid_t EndedPid() {
  // The child leaves through _exit, so it runs none of the exit handlers or buffer flushes it
  // inherited from the test. The wait in the parent matters as well: until it is reaped, an ended
  // child still holds its pid.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// A save's temporary's name with any counter text, a number or not.
std::string TemporaryName(const std::string& file, pid_t pid, const std::string& counter) {
  // Takes the name for counter 0 and swaps the single character before ".tmp", five from the end,
  // so the rest stays what the code under test makes. With counter "x" a name ending in "0.tmp"
  // ends in "x.tmp".
  std::string name = platform::TemporaryNameOf(file, pid, 0);
  return name.replace(name.size() - std::string_view("0.tmp").size(), 1, counter);
}

// A file with a lock on it for as long as the object lives, as a save holds on its temporary.
class LockedFile {
 public:
  // A flock lock belongs to the open file, not to the process, so a save in this same process that
  // opens the file anew still finds it locked.
  explicit LockedFile(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
  }
  // A copy would close the same descriptor a second time.
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  // Closing the descriptor also gives up the lock.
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
  // The first row is the one entry that must go. Each other row breaks one condition for removal:
  // a live pid, a held lock, another file's name, a counter that is no number, a missing dot, or a
  // folder in place of a file. The parent's pid stands for a running save because it is alive and
  // is not this process's own.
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
    // A new folder for each row keeps one row's leftovers out of the next.
    TemporaryFolder folder;
    const auto entry = folder / row.entry;
    if (row.folder) {
      std::filesystem::create_directory(entry);
    } else {
      WriteBytes(entry, "half a save");
    }
    // Declared outside the condition so that the lock lasts through the save and the checks, up to
    // the end of the row.
    std::optional<LockedFile> lock;
    if (row.locked) lock.emplace(entry);

    // The file does not exist yet, so the save creates it; removing old temporaries is a side
    // effect of that same call.
    ASSERT_TRUE(platform::ReplaceFileBytes(folder / "config.txt", "[main]\r\n"));
    EXPECT_EQ(ReadBytes(folder / "config.txt"), "[main]\r\n");
    EXPECT_EQ(std::filesystem::exists(entry), !row.removed);
  }
}

TEST(ReplaceFileBytes, LeavesTheTargetOfALinkNamedLikeATemporary) {
  TemporaryFolder folder;
  WriteBytes(folder / "kept", "kept");
  // The name alone would mark this as an ended save's leftover; being a link is what must spare
  // it. Both the link and the file it points to have to survive.
  const auto link = folder / TemporaryName("config.txt", EndedPid(), "0");
  std::filesystem::create_symlink(folder / "kept", link);

  ASSERT_TRUE(platform::ReplaceFileBytes(folder / "config.txt", "x"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(folder / "kept"), "kept");
}

TEST(OverwriteFileBytes, WritesOrSaysWhatFailed) {
  TemporaryFolder folder;
  // The old text is longer than the new one, so a write that did not cut the file would leave a
  // tail behind.
  WriteBytes(folder / "old", "older and longer");
  std::filesystem::create_directory(folder / "folder");
  EXPECT_EQ(platform::OverwriteFileBytes(folder / "old", "new"), platform::OverwriteResult::Written);
  EXPECT_EQ(ReadBytes(folder / "old"), "new");
  EXPECT_EQ(platform::OverwriteFileBytes(folder / "folder", "new"), platform::OverwriteResult::NotCreated);
  // On Linux /dev/full can be opened but fails each write with "no space left", which tells a
  // failed write apart from a failed open.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_EQ(platform::OverwriteFileBytes("/dev/full", "new"), platform::OverwriteResult::NotAllWritten);
  }
}

namespace hostile {

// Someone else, for the links and files that must not be the tester's.
constexpr uid_t kOtherUser = 1;  // daemon
// Differs from both root and kOtherUser, so a planted link belongs neither to the user running the
// test nor to the folder's owner. Linux's own protection of links in sticky folders lets a link
// through in either of those cases.
constexpr uid_t kFolderOwner = 2;

// Giving files to another user takes root's rights, so this decides whether the rows with
// needsRoot can run.
bool IsRoot() { return ::geteuid() == 0; }

enum class Operation { Read, Replace, Overwrite };

struct Row {
  const char* name;
  // Makes "file" (and what else the case needs) in the folder.
  void (*prepare)(const std::filesystem::path& folder);
  Operation operation;
  bool succeeds;
  // Looked for anywhere in the reason given, so a row need not repeat the whole message. A direct
  // write returns a result code and no text, so its rows have nothing to match here.
  const char* reason;  // a part of the reason of a refusal
  // What must hold afterwards, beside the outcome; null when nothing more.
  bool (*holds)(const std::filesystem::path& folder);
  bool needsRoot;
};

void MakeFifo(const std::filesystem::path& folder) {
  // Nobody opens the other end, so a plain blocking open of this FIFO would hang the test instead
  // of failing it.
  ASSERT_EQ(::mkfifo((folder / "file").c_str(), 0600), 0);
}

// A shared folder like /tmp: sticky, everybody may write, owned by someone else; in it
// another user's link to a file of the folder's parent.
void PlantLink(const std::filesystem::path& folder) {
  WriteBytes(folder / "precious.txt", "precious");
  std::filesystem::create_directory(folder / "shared");
  ASSERT_EQ(::chown((folder / "shared").c_str(), kFolderOwner, kFolderOwner), 0);
  ASSERT_EQ(::chmod((folder / "shared").c_str(), 01777), 0);
  // A relative target is resolved from the folder that holds the link, so this leads from "shared"
  // up to precious.txt beside it.
  std::filesystem::create_symlink("../precious.txt", folder / "shared" / "file");
  // Must be lchown: chown would follow the link and give away precious.txt, leaving the link with
  // the tester.
  ASSERT_EQ(::lchown((folder / "shared" / "file").c_str(), kOtherUser, kOtherUser), 0);
}

// The same folder, and in it another user's link to a folder of theirs that holds "file", their link
// to the precious file: the link is in the middle of the path.
void PlantFolderLink(const std::filesystem::path& folder) {
  // Keeps "shared/file" in place too, which PreciousKept looks for in these rows as well.
  PlantLink(folder);
  std::filesystem::create_directory(folder / "theirs");
  std::filesystem::create_symlink("../precious.txt", folder / "theirs" / "file");
  // The path under test is "shared/tavrel/file": it goes through this link into "theirs" and there
  // through a second link to precious.txt. A check of the last name alone would not notice this
  // one.
  std::filesystem::create_symlink("../theirs", folder / "shared" / "tavrel");
  ASSERT_EQ(::lchown((folder / "shared" / "tavrel").c_str(), kOtherUser, kOtherUser), 0);
}

// The content shows that nothing was written through the link; the second test shows that the link
// was not itself replaced by a plain file.
bool PreciousKept(const std::filesystem::path& folder) {
  return ReadBytes(folder / "precious.txt") == "precious" &&
         std::filesystem::is_symlink(folder / "shared" / "file");
}

const Row kRows[] = {
    {"a FIFO is not read, nor waited on", MakeFifo, Operation::Read, false, "FIFO", nullptr, false},
    {"a FIFO is not replaced", MakeFifo, Operation::Replace, false, "FIFO", nullptr, false},
    {"a FIFO is not written, nor waited on", MakeFifo, Operation::Overwrite, false, "", nullptr, false},
    {"a folder is not read",
     [](const std::filesystem::path& folder) { std::filesystem::create_directory(folder / "file"); },
     Operation::Read, false, "Is a directory", nullptr, false},
    {"a link to a character device is not read",
     [](const std::filesystem::path& folder) {
       // Reading /dev/zero never reaches an end, so the refusal has to come before the reading.
       std::filesystem::create_symlink("/dev/zero", folder / "file");
     },
     Operation::Read, false, "character device", nullptr, false},
    {"a link to a file in a folder of one's own is followed",
     [](const std::filesystem::path& folder) {
       WriteBytes(folder / "target", "old");
       std::filesystem::create_symlink("target", folder / "file");
     },
     Operation::Replace, true, "",
     [](const std::filesystem::path& folder) {
       // Both halves are needed: a rename onto the link's own name would turn "file" into a
       // regular file and leave "old" in the target.
       return std::filesystem::is_symlink(folder / "file") && ReadBytes(folder / "target") == "new";
     },
     false},
    {"a dangling link's target is created, the link kept",
     [](const std::filesystem::path& folder) { std::filesystem::create_symlink("target", folder / "file"); },
     Operation::Replace, true, "",
     [](const std::filesystem::path& folder) {
       // The target did not exist before, so the save must work out where the link leads instead
       // of treating the name as missing.
       return std::filesystem::is_symlink(folder / "file") && ReadBytes(folder / "target") == "new";
     },
     false},
    {"a dangling link's target is created by a direct write too",
     [](const std::filesystem::path& folder) { std::filesystem::create_symlink("target", folder / "file"); },
     Operation::Overwrite, true, "",
     [](const std::filesystem::path& folder) {
       return std::filesystem::is_symlink(folder / "file") && ReadBytes(folder / "target") == "new";
     },
     false},
    {"another user's link in a sticky shared folder is not read", PlantLink, Operation::Read, false, "sticky",
     PreciousKept, true},
    {"another user's link in a sticky shared folder is not replaced through", PlantLink, Operation::Replace,
     false, "sticky", PreciousKept, true},
    {"another user's link in a sticky shared folder is not written through", PlantLink, Operation::Overwrite,
     false, "", PreciousKept, true},
    {"another user's link to a folder in the middle of the path is not read through", PlantFolderLink,
     Operation::Read, false, "shared/tavrel\" is another user's link in a sticky", PreciousKept, true},
    {"another user's link to a folder in the middle of the path is not replaced through", PlantFolderLink,
     Operation::Replace, false, "shared/tavrel\" is another user's link in a sticky", PreciousKept, true},
    {"another user's link to a folder in the middle of the path is not written through", PlantFolderLink,
     Operation::Overwrite, false, "", PreciousKept, true},
    {"a link of one's own to a folder in the middle of the path is followed",
     [](const std::filesystem::path& folder) {
       std::filesystem::create_directory(folder / "real");
       WriteBytes(folder / "real" / "file", "old");
       // The same shape as the planted folder link, but the tester's own and in no sticky folder,
       // so following it is right.
       std::filesystem::create_symlink("real", folder / "through");
     },
     Operation::Replace, true, "",
     [](const std::filesystem::path& folder) { return ReadBytes(folder / "real" / "file") == "new"; }, false},
    {"a replaced file keeps its owner, group and mode",
     [](const std::filesystem::path& folder) {
       WriteBytes(folder / "file", "old");
       // The owner, the group and the mode all differ from what a new file made by root would
       // usually get, so a replacement that forgot to copy one of them shows.
       ASSERT_EQ(::chown((folder / "file").c_str(), kOtherUser, kFolderOwner), 0);
       ASSERT_EQ(::chmod((folder / "file").c_str(), 0640), 0);
     },
     Operation::Replace, true, "",
     [](const std::filesystem::path& folder) {
       struct stat info {};
       // The mask drops the file type from the mode: 0100640 becomes 0640.
       return ::stat((folder / "file").c_str(), &info) == 0 && info.st_uid == kOtherUser &&
              info.st_gid == kFolderOwner && (info.st_mode & 07777) == 0640 &&
              ReadBytes(folder / "file") == "new";
     },
     true},
};

// The file as the row names it: in the shared folder for a planted link.
std::filesystem::path FileOf(const std::filesystem::path& folder) {
  // Must come first: PlantFolderLink also makes "shared/file", so the last line would pick that
  // and miss the link in the middle of the path.
  if (std::filesystem::is_symlink(folder / "shared" / "tavrel")) return folder / "shared" / "tavrel" / "file";
  if (std::filesystem::is_symlink(folder / "through")) return folder / "through" / "file";
  return std::filesystem::exists(folder / "shared") ? folder / "shared" / "file" : folder / "file";
}

// One case a row, so that a row that cannot run here is a skip the runner shows.
class FileRule : public testing::TestWithParam<Row> {};

// A row as the runner names it, the same in every build.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The row's name as a test's: its words joined by underscores.
std::string CaseName(const testing::TestParamInfo<Row>& info) {
  // A test name may hold only letters, digits and underscores. Each run of other characters
  // becomes one underscore and none is put at the start, so "a FIFO is not read, nor waited on"
  // gives "a_FIFO_is_not_read_nor_waited_on". Two rows must not come out alike, as the names have
  // to be unique.
  std::string name;
  for (const char* c = info.param.name; *c != '\0'; ++c) {
    // The cast is needed because isalnum is undefined for a negative char.
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += *c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  return name;
}

TEST_P(FileRule, IsRefusedWithItsReasonOrKeptWhole) {
  const Row& row = GetParam();
  // Skips before anything is prepared, since the ownership changes would fail.
  if (row.needsRoot && !IsRoot()) GTEST_SKIP() << "only root can make another user's files";
  TemporaryFolder folder;
  row.prepare(folder.Path());
  // Asked after the preparation, because FileOf chooses by what it finds in the folder.
  const std::filesystem::path file = FileOf(folder.Path());
  bool succeeded = false;
  std::string reason;
  switch (row.operation) {
    case Operation::Read: {
      const platform::FileRead read = platform::ReadFileChecked(file);
      succeeded = read.Bytes.has_value();
      reason = read.Reason;
      break;
    }
    case Operation::Replace:
      reason = platform::ReplaceFileChecked(file, "new");
      // This call reports success by an empty reason.
      succeeded = reason.empty();
      break;
    case Operation::Overwrite:
      succeeded = platform::OverwriteFileBytes(file, "new") == platform::OverwriteResult::Written;
      break;
  }
  EXPECT_EQ(succeeded, row.succeeds) << reason;
  EXPECT_NE(reason.find(row.reason), std::string::npos) << reason;
  if (row.holds) {
    EXPECT_TRUE(row.holds(folder.Path()));
  }
}

INSTANTIATE_TEST_SUITE_P(EachHostileFile, FileRule, testing::ValuesIn(kRows), CaseName);

TEST(FileReplacement, ADeviceOrPipeIsWrittenDirectlyOnlyWhenAsked) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to stand for a full disk";
  // Without the second argument a device is refused at the first write, before a byte reaches it.
  platform::FileReplacement settings("/dev/full");
  EXPECT_FALSE(settings.Write("x"));
  EXPECT_EQ(settings.Failure(), "not a regular file but a character device");

  platform::FileReplacement output("/dev/full", platform::ReplaceTargets::OrStreamDevice);
  // The failure may come from either call, so a writer that holds bytes back until the commit
  // passes too.
  EXPECT_FALSE(output.Write("x") && output.Commit());
  EXPECT_EQ(output.Failure(), "No space left on device");
}

TEST(FileReplacement, LeavesTheFileAsItWasUnlessCommitted) {
  TemporaryFolder folder;
  WriteBytes(folder / "file", "old");
  {
    // The block ends without a commit, so the destructor has to throw away what was written.
    platform::FileReplacement replacement(folder / "file");
    EXPECT_TRUE(replacement.Write("half of the new"));
  }
  EXPECT_EQ(ReadBytes(folder / "file"), "old");
  // The file's name standing alone shows that the temporary is gone as well.
  EXPECT_EQ(FileNamesIn(folder.Path()), std::vector<std::string>{"file"});
  platform::FileReplacement replacement(folder / "file");
  EXPECT_TRUE(replacement.Write("new, "));
  EXPECT_TRUE(replacement.Write("in two pieces"));
  EXPECT_TRUE(replacement.Commit());
  EXPECT_EQ(ReadBytes(folder / "file"), "new, in two pieces");
}

}  // namespace hostile
}  // namespace

TEST(ReplaceFileBytes, TakesAnyNameTheFolderAllows) {
  TemporaryFolder folder;
  // Common file systems allow 255 bytes in a name. A temporary's name adds a dot, a pid, a counter
  // and ".tmp", so built from the longest of these it would not fit, yet the save must succeed.
  for (const std::size_t length : {243u, 250u, 255u}) {
    SCOPED_TRACE(length);
    const std::filesystem::path file = folder / std::string(length, 'n');
    EXPECT_EQ(platform::ReplaceFileChecked(file, "new"), "");
    EXPECT_EQ(ReadBytes(file), "new");
  }
}

// A read asks for the size the file says it has, so every size around the read's room comes whole, and so
// does a file of /proc, which says it is empty.
TEST(ReadFileChecked, ReadsTheWholeFileWhateverItsSize) {
  TemporaryFolder folder;
  // The sizes sit on and next to 4096 and 65536, where a loop that reads in blocks is most easily
  // off by one.
  for (const std::size_t size : {0u, 1u, 4095u, 4096u, 4097u, 65535u, 65536u, 65537u, 200000u}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    // The period of 26 divides neither block size, so a lost or doubled block shifts the letters:
    // byte 4096 is 'o', not 'a'.
    for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<char>('a' + k % 26);
    const std::filesystem::path file = folder / "sized.txt";
    ASSERT_EQ(platform::ReplaceFileChecked(file, bytes), "");
    EXPECT_EQ(platform::ReadFileChecked(file).Bytes, bytes);
  }
  // Many times the smallest read's room, in pieces that end at lines.
  const std::optional<std::string> maps = platform::ReadFileBytes("/proc/self/smaps");
  ASSERT_TRUE(maps.has_value());
  EXPECT_GT(maps->size(), 16384u);
  EXPECT_TRUE(maps->ends_with("\n"));
}

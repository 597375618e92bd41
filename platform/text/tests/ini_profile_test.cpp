/*
 * Checks reading and writing one value of an INI file through ReadProfileString and
 * WriteProfileString, on real files in temporary folders. Two tables give the file before the call
 * and the outcome, with a missing file kept apart from an empty one. After a write the whole file
 * is compared byte for byte, the value is read back and the folder is listed, so a changed line
 * end or a leftover temporary file is noticed. The tests after the write table cover permissions,
 * links and saves that have to fail, and the last one works on text alone.
 */
#include "platform/text/ini_profile.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/text/profile_text.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder, removed with its contents at the end of the test.
class TempFolder {
 public:
  // mkdtemp replaces the six X characters in place, so the pattern must be a writable string. If
  // it fails, the constructor throws and the destructor does not run, so no path is removed.
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "ini_profile_test.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
  }
  // Two copies would both remove the same folder.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // A test may have taken the write permission from the folder; without it the entries could not
    // be removed, so the owner's rights come back first.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(path_);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Binary mode keeps CR and LF as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string BytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The unnamed stream is closed at the end of the statement, so the bytes are in the file before
// the caller goes on. Earlier contents are dropped.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A sorted set, because a directory is listed in no particular order.
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

fs::perms PermissionsOf(const fs::path& file) { return fs::status(file).permissions(); }

struct ReadCase {
  const char* name;
  std::optional<std::string> fileText;  // nothing: no file
  const char* key;
  std::string value;
};

// Occurs in no file text of the tables, so getting it back proves that nothing was found. It must
// stay above the tables, since objects of one file are initialised in order and the rows copy it.
const std::string kDefault = "default";

// A value is cut to 2047 bytes: 3000 sevens go in and 2047 come out. Blanks are trimmed outside
// the quotes and then one pair of quotes is removed, so the blanks inside quotes survive and a
// doubly quoted 55 keeps its inner pair.
const ReadCase kReadCases[] = {
    {"missing file", std::nullopt, "long", kDefault},
    {"missing section", "[other]\r\nlong=5\r\n", "long", kDefault},
    {"missing key", "[main]\r\nampl=5\r\n", "long", kDefault},
    {"empty value is not the default", "[main]\r\nlong=\r\n", "long", ""},
    {"long value is cut", "[main]\r\nlong=" + std::string(3000, '7') + "\r\n", "long",
     std::string(2047, '7')},
    {"crlf lines", "[main]\r\nlong=55\r\nampl=37\r\n", "ampl", "37"},
    {"lf lines", "[main]\nlong=55\nampl=37\n", "ampl", "37"},
    {"last line without end", "[main]\r\nlong=55", "long", "55"},
    {"names ignore case", "[MAIN]\r\nLong=55\r\n", "lONG", "55"},
    {"blanks around names and value", " [ main ] \r\n\t long \t=  55 \t\r\n", "long", "55"},
    {"comment line", "[main]\r\n;long=1\r\nlong=2\r\n", "long", "2"},
    {"indented comment", "[main]\r\n  ; long=1\r\n", "long", kDefault},
    {"first key wins", "[main]\r\nlong=1\r\nlong=2\r\n", "long", "1"},
    {"first section wins", "[main]\r\nlong=1\r\n[main]\r\nlong=2\r\n", "long", "1"},
    {"only the first section counts", "[main]\r\nampl=1\r\n[main]\r\nlong=2\r\n", "long", kDefault},
    {"key of the next section", "[main]\r\n[other]\r\nlong=1\r\n", "long", kDefault},
    {"key before any section", "long=1\r\n[main]\r\n", "long", kDefault},
    {"line without equals is no key", "[main]\r\nlong\r\n", "long", kDefault},
    {"byte order mark ignored", "\xEF\xBB\xBF[main]\r\nlong=55\r\n", "long", "55"},
    {"double quotes removed", "[main]\r\nlong=\" 55 \"\r\n", "long", " 55 "},
    {"single quotes removed", "[main]\r\nlong='55'\r\n", "long", "55"},
    {"one pair of quotes only", "[main]\r\nlong=\"\"55\"\"\r\n", "long", "\"55\""},
    {"unmatched quote kept", "[main]\r\nlong=\"55\r\n", "long", "\"55"},
    {"equals sign in value", "[main]\r\nlong=a=b\r\n", "long", "a=b"},
    {"code page bytes unchanged", "[main]\r\nlong=\xD8\xE8\xF0\r\n", "long", "\xD8\xE8\xF0"},
};

TEST(ReadProfileString, ReadsTheValueOrTheDefault) {
  for (const auto& row : kReadCases) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    const fs::path file = folder.path() / "config.txt";
    // A row without text writes nothing, so the call meets a path where no file exists.
    if (row.fileText) WriteBytes(file, *row.fileText);
    EXPECT_EQ(platform::ReadProfileString(file, "main", row.key, kDefault), row.value);
  }
}

// The path exists but is no file to read from; the call has to answer with the default and let no
// exception out.
TEST(ReadProfileString, FolderGivesTheDefault) {
  TempFolder folder;
  EXPECT_EQ(platform::ReadProfileString(folder.path(), "main", "long", "0"), "0");
}

// The last field is the whole file expected after the save, not just the changed line.
struct WriteCase {
  const char* name;
  std::optional<std::string> before;  // nothing: no file
  const char* key;
  const char* value;
  std::string after;
};

// New lines end in CRLF even in a file of LF lines, while a replaced line keeps its own end and
// the blanks before its value. A new key follows the last key of its section, so ampl=37 lands
// before the comment and the blank line that close the section. A last line cut after its CR gets
// just the missing LF.
const WriteCase kWriteCases[] = {
    {"creates the file", std::nullopt, "long", "55", "[main]\r\nlong=55\r\n"},
    {"fills an empty file", "", "long", "55", "[main]\r\nlong=55\r\n"},
    {"replaces the value in place", "[main]\r\nlong=1\r\nampl=2\r\n", "long", "55",
     "[main]\r\nlong=55\r\nampl=2\r\n"},
    {"keeps other lines byte for byte",
     "; top\n\n[other]\nlong=7\n\n[main]\r\n; note\r\nlong=1\r\n\r\n[last]\nx", "long", "55",
     "; top\n\n[other]\nlong=7\n\n[main]\r\n; note\r\nlong=55\r\n\r\n[last]\nx"},
    {"keeps the blanks before the value and the line end", "[main]\n long = 1 \n", "long", "55",
     "[main]\n long = 55\n"},
    {"empties a value", "[main]\r\nlong=1\r\n", "long", "", "[main]\r\nlong=\r\n"},
    {"matches names without regard to case", "[MAIN]\r\nLONG=1\r\n", "long", "55", "[MAIN]\r\nLONG=55\r\n"},
    {"adds the key after the last key of its section",
     "[main]\r\nlong=55\r\n; next\r\n\r\n[other]\r\nx=1\r\n", "ampl", "37",
     "[main]\r\nlong=55\r\nampl=37\r\n; next\r\n\r\n[other]\r\nx=1\r\n"},
    {"adds the key after a header without line end", "[main]", "long", "55", "[main]\r\nlong=55\r\n"},
    {"adds the section at the end", "[other]\nx=1\n", "long", "55", "[other]\nx=1\n[main]\r\nlong=55\r\n"},
    {"ends an unfinished last line first", "[other]\nx=1", "long", "55",
     "[other]\nx=1\r\n[main]\r\nlong=55\r\n"},
    {"completes a last line cut after its CR", "[main]\r\nampl=37\r", "long", "55",
     "[main]\r\nampl=37\r\nlong=55\r\n"},
    {"completes a header cut after its CR", "[main\r", "long", "55", "[main\r\nlong=55\r\n"},
    {"keeps the byte order mark", "\xEF\xBB\xBF[main]\r\nlong=1\r\n", "long", "55",
     "\xEF\xBB\xBF[main]\r\nlong=55\r\n"},
};

TEST(WriteProfileString, UpdatesTheFileAndKeepsTheRest) {
  for (const auto& row : kWriteCases) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    const fs::path file = folder.path() / "config.txt";
    if (row.before) WriteBytes(file, *row.before);
    // Stops the test on failure, as the comparisons below would then say nothing about the format.
    ASSERT_TRUE(platform::WriteProfileString(file, "main", row.key, row.value));
    EXPECT_EQ(BytesOf(file), row.after);
    EXPECT_EQ(platform::ReadProfileString(file, "main", row.key, kDefault), row.value);
    // A second name here would be a temporary file left behind by the save.
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"config.txt"});
  }
}

// The first save creates the file and the section, and the later ones add their key after the last
// one, so the order of the calls becomes the order of the lines.
TEST(WriteProfileString, WritesThePlaceInOrder) {
  TempFolder folder;
  const fs::path file = folder.path() / "config.txt";
  // The first entry alone names its type; the list takes its element type from it and the bare
  // braces convert to that.
  for (const auto& [key, value] : {std::pair{"long", "55"}, {"ampl", "37"}, {"hour", "-3"}}) {
    ASSERT_TRUE(platform::WriteProfileString(file, "main", key, value));
  }
  EXPECT_EQ(BytesOf(file), "[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n");
}

TEST(WriteProfileString, KeepsThePermissions) {
  TempFolder folder;
  const fs::path file = folder.path() / "config.txt";
  WriteBytes(file, "[main]\r\nlong=1\r\n");
  // Mode 0640 differs from the 0600 of a file made by mkstemp and from the 0644 that a common
  // umask gives, so a new file put in place without the old mode is noticed.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(platform::WriteProfileString(file, "main", "long", "55"));
  EXPECT_EQ(PermissionsOf(file), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Renaming a new file onto the link's own path would turn the link into a plain file and leave
// config.txt with the old value; the two checks at the end exclude both.
TEST(WriteProfileString, WritesThroughALink) {
  TempFolder folder;
  const fs::path file = folder.path() / "config.txt";
  const fs::path link = folder.path() / "link.txt";
  WriteBytes(file, "[main]\r\nlong=1\r\n");
  fs::create_symlink(file, link);
  ASSERT_TRUE(platform::WriteProfileString(link, "main", "long", "55"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(BytesOf(file), "[main]\r\nlong=55\r\n");
}

// An empty directory stands where the file should be: it has to survive, with no temporary file
// beside it.
TEST(WriteProfileString, FailsOnAFolder) {
  TempFolder folder;
  const fs::path target = folder.path() / "config.txt";
  fs::create_directory(target);
  EXPECT_FALSE(platform::WriteProfileString(target, "main", "long", "55"));
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"config.txt"});
}

// The parent folder does not exist, and the save must not create it either.
TEST(WriteProfileString, FailsWithoutItsFolder) {
  TempFolder folder;
  EXPECT_FALSE(platform::WriteProfileString(folder.path() / "gone" / "config.txt", "main", "long", "55"));
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

// The flag picks which of the two loses its write permission; the other one keeps it.
struct ReadOnlyCase {
  const char* name;
  bool folderReadOnly;
};

TEST(WriteProfileString, FailsWhenReadOnlyAndLeavesTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const ReadOnlyCase rows[] = {{"read-only folder", true}, {"read-only file", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    const fs::path file = folder.path() / "config.txt";
    const std::string before = "[main]\r\nlong=1\r\n";
    WriteBytes(file, before);
    // Each row locks one thing alone. Renaming over a file needs write permission on its folder,
    // not on the file, so the read-only file row demands that the file's own permission is
    // respected as well.
    const fs::path locked = row.folderReadOnly ? folder.path() : file;
    // Read and search permission stay, as the checks below still read the file and list the
    // folder.
    fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(platform::WriteProfileString(file, "main", "long", "55"));
    EXPECT_EQ(BytesOf(file), before);
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"config.txt"});
  }
}

// Setting the value that is already there must give back the same text, including the line before
// the section and the blank line at the end.
TEST(UpdateProfileText, LeavesTheFoundValueAlone) {
  const std::string text = "x\r\n[main]\r\nlong=55\r\n\r\n";
  EXPECT_EQ(platform::UpdateProfileText(text, "main", "long", "55"), text);
  EXPECT_EQ(platform::FindProfileValue(text, "main", "long"), "55");
}

}  // namespace

/*
 * Tests how the settings file is chosen: the file to read, the file to save to, and whether
 * folders must be made first. The folders and the values of the environment are passed as
 * arguments, while the files are really created, because the choice depends on what exists on
 * disk. One test moves the working folder, which the whole process shares, so it has to move it
 * back.
 */
#include "almanac/files/settings_location.h"

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(SettingsLocation, BesideTheProgramOrTheUsersOwn) {
  TemporaryFolder home;
  const fs::path user = home / "config", system1 = home / "xdg1", system2 = home / "xdg2";
  const fs::path own = user / "tavrel" / "config.txt";
  struct Row {
    const char* name;
    bool besideTheProgram;
    std::vector<fs::path> existing;
    fs::path readFrom;
    fs::path saveTo;
    bool makeFolders;  // the user's folder is missing: the first save makes it
  };
  // Reading and saving can part ways: with only a system file present, the place is read from
  // there but saved to the user's own path, whose folder must then be made. In the last row xdg1
  // exists but holds no tavrel folder, so it does not count as a default.
  const Row rows[] = {
      {"the program's folder is the user's",
       true,
       {own},
       "/opt/sun/bin/config.txt",
       "/opt/sun/bin/config.txt",
       false},
      {"the user's file, once saved", false, {own, system1 / "tavrel/config.txt"}, own, own, false},
      {"the first system default until then",
       false,
       {system1 / "tavrel/config.txt", system2 / "tavrel/config.txt"},
       system1 / "tavrel/config.txt",
       own,
       true},
      {"a later system default",
       false,
       {system2 / "tavrel/config.txt"},
       system2 / "tavrel/config.txt",
       own,
       true},
      {"no file anywhere yet", false, {system1 / "other/config.txt"}, own, own, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const fs::path& file : row.existing) {
      fs::create_directories(file.parent_path());
      WriteBytes(file, "[main]\r\n");
    }
    const tavrel::SettingsLocation location =
        tavrel::ChooseSettingsLocation("/opt/sun/bin/tavrel", row.besideTheProgram, user, {system1, system2});
    EXPECT_EQ(location.ReadFrom, row.readFrom);
    EXPECT_EQ(location.SaveTo, row.saveTo);
    EXPECT_EQ(location.MakeFolders, row.makeFolders);
    // Each row needs an empty start: the user's file left from one row would win over the system
    // defaults in the next.
    for (const char* folder : {"config", "xdg1", "xdg2"}) fs::remove_all(home / folder);
  }
}

TEST(SettingsLocation, ARelativeConfigFolderIsIgnored) {
  struct Row {
    const char* name;
    const char* configHome;
    fs::path folder;
  };
  const Row rows[] = {
      {"an absolute XDG_CONFIG_HOME", "/srv/me/conf", "/srv/me/conf"},
      {"a relative one: HOME's .config", "conf", "/home/me/.config"},
      {"a dot: HOME's .config", ".", "/home/me/.config"},
      {"an empty one: HOME's .config", "", "/home/me/.config"},
      {"none: HOME's .config", nullptr, "/home/me/.config"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(tavrel::UserConfigFolder(row.configHome, "/home/me"), row.folder);
  }
  EXPECT_EQ(tavrel::UserConfigFolder(nullptr, "home/me"), fs::path()) << "a relative home is none";
  EXPECT_EQ(tavrel::UserConfigFolder(nullptr, ""), fs::path()) << "no home, no user's folder";
  // A relative system folder is no default, even where the working folder holds one.
  TemporaryFolder work;
  const fs::path previous = fs::current_path();
  fs::current_path(work.Path());
  // Relative to the new working folder this path exists, so a choice that only looked for the file
  // would take it. The expected answer is the user's path, which does not exist.
  fs::create_directories("xdg/tavrel");
  WriteBytes("xdg/tavrel/config.txt", "[main]\r\n");
  const tavrel::SettingsLocation location =
      tavrel::ChooseSettingsLocation("/opt/sun/bin/tavrel", false, work / "user", {"xdg"});
  // Goes back before work is destroyed, so later tests do not run in a deleted folder.
  fs::current_path(previous);
  EXPECT_EQ(location.ReadFrom, work / "user" / "tavrel" / "config.txt");
}

TEST(SettingsLocation, TheProgramsFolderIsTheUsersWhenWritableAndNotTheInstallFolder) {
  TemporaryFolder folder;
  fs::create_directories(folder / "bin");
  fs::create_directories(folder / "usr/bin");
  EXPECT_TRUE(tavrel::IsUsersOwnFolder(folder / "bin", folder / "usr/bin"));
  EXPECT_FALSE(tavrel::IsUsersOwnFolder(folder / "usr/bin", folder / "usr/bin"));
  // A trailing slash and a ".." spell the same folder differently; comparing the paths as plain
  // text would miss the match.
  EXPECT_FALSE(tavrel::IsUsersOwnFolder(folder / "usr/bin/", folder / "usr/../usr/bin"));
  EXPECT_FALSE(tavrel::IsUsersOwnFolder(folder / "missing", folder / "usr/bin"));
  // Leaves the test here, after the checks above have counted.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write a read-only folder";
  // The folder can still be listed and entered, so the missing write bit alone accounts for the
  // false.
  fs::permissions(folder / "bin", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(tavrel::IsUsersOwnFolder(folder / "bin", folder / "usr/bin"));
  fs::permissions(folder / "bin", fs::perms::owner_all);
}

}  // namespace

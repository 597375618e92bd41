/*
 * Tests the stored place against real files in a temporary folder. For loading, raw bytes are
 * written and LoadPlace must decode them; for saving, the bytes SavePlace leaves on disk are
 * compared in full. Those bytes fix the format: a [main] section, CR LF line ends and Windows-1251
 * text, while the strings in memory are UTF-8. The failure cases expect a FileError that carries
 * the whole path.
 */
#include "almanac/files/place_settings.h"

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/temporary_folder.h"

namespace {

TEST(PlaceSettings, LivesBesideTheExecutable) {
  EXPECT_EQ(tavrel::SettingsFileBeside("/opt/sun/bin/tavrel"), "/opt/sun/bin/config.txt");
}

TEST(PlaceSettings, LoadsTheKeysWithTheirPairing) {
  struct Row {
    const char* name;
    std::string file;
    tavrel::PlaceTexts place;
  };
  // The key long fills Latitude and ampl fills Longitude, so long=55 with ampl=37 must load as
  // Latitude "55" and Longitude "37". Swapping them to suit the key names would turn every stored
  // place around.
  const Row rows[] = {
      {"stored place", "[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n", {"55", "37", "-3"}},
      {"missing keys are 0", "[main]\r\nampl=37\r\n", {"0", "37", "0"}},
      {"empty value stays empty", "[main]\r\nlong=55\r\nampl=37\r\nhour=\r\n", {"55", "37", ""}},
      {"Windows-1251 text", "[main]\r\nlong=\xEF\xFF\xF2\xFC\r\n", {"пять", "0", "0"}},
      {"other section only", "[other]\r\nlong=55\r\n", {"0", "0", "0"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TemporaryFolder folder;
    WriteBytes(folder / "config.txt", row.file);
    const tavrel::PlaceTexts place = tavrel::LoadPlace(folder / "config.txt");
    EXPECT_EQ(place.Latitude, row.place.Latitude);
    EXPECT_EQ(place.Longitude, row.place.Longitude);
    EXPECT_EQ(place.Zone, row.place.Zone);
  }
}

TEST(PlaceSettings, MissingFileGivesZeros) {
  TemporaryFolder folder;
  const tavrel::PlaceTexts place = tavrel::LoadPlace(folder / "config.txt");
  EXPECT_EQ(place.Latitude, "0");
  EXPECT_EQ(place.Longitude, "0");
  EXPECT_EQ(place.Zone, "0");
}

TEST(PlaceSettings, SavesTheThreeKeysInOrder) {
  TemporaryFolder folder;
  tavrel::SavePlace(folder / "config.txt", {"55", "37", "-3"});
  EXPECT_EQ(ReadBytes(folder / "config.txt"), "[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n");
  // Saves over the file of the first save, so leftovers of the old values would show. The four
  // Cyrillic letters, eight bytes in UTF-8, become the four bytes EF FF F2 FC, and an empty zone
  // still writes its key.
  tavrel::SavePlace(folder / "config.txt", {"пять", "37", ""});
  EXPECT_EQ(ReadBytes(folder / "config.txt"), "[main]\r\nlong=\xEF\xFF\xF2\xFC\r\nampl=37\r\nhour=\r\n");
}

TEST(PlaceSettings, SavingMakesTheMissingFoldersForTheUserAlone) {
  TemporaryFolder folder;
  const auto file = folder / "home/.config/tavrel/config.txt";
  tavrel::SavePlace(file, {"55", "37", "-3"}, tavrel::MissingFolders::Create);
  EXPECT_EQ(ReadBytes(file), "[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n");
  for (const auto& made : {folder / "home", folder / "home/.config", file.parent_path()}) {
    SCOPED_TRACE(made);
    // An exact comparison: one bit for group or others on a created level fails the test.
    EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all);
  }
}

TEST(PlaceSettings, FailedWriteNamesTheFullPath) {
  TemporaryFolder folder;
  // A folder under the file's own name makes the write fail even for root, whom permission bits
  // would not stop.
  std::filesystem::create_directory(folder / "config.txt");
  try {
    tavrel::SavePlace(folder / "config.txt", {"55", "37", "-3"});
    FAIL() << "no error";
  } catch (const tavrel::FileError& error) {
    EXPECT_EQ(std::string(error.what()), "Не могу записать в " + (folder / "config.txt").string());
  }
}

TEST(PlaceSettings, AFolderDeletedSinceIsNotMadeAgain) {
  TemporaryFolder folder;
  const auto file = folder / "program/config.txt";
  try {
    // Without MissingFolders::Create a missing parent is an error, and the failed save must not
    // leave the parent behind.
    tavrel::SavePlace(file, {"55", "37", "-3"});
    FAIL() << "saved into a folder that is gone";
  } catch (const tavrel::FileError& error) {
    EXPECT_EQ(std::string(error.what()), "Не могу записать в " + file.string());
  }
  EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

TEST(PlaceSettings, SavesAtOnceLeaveOnePlaceWhole) {
  TemporaryFolder folder;
  const auto file = folder / "config.txt";
  WriteBytes(file, "; mine\r\n[main]\r\nlong=0\r\n[other]\r\nkey=kept\r\n");
  constexpr int kSavers = 8;
  constexpr int kRounds = 20;
  std::vector<pid_t> savers;
  for (int k = 0; k < kSavers; ++k) {
    const pid_t child = ::fork();
    // The child must end with _exit: returning from here would run the destructor of its copy of
    // folder and delete the files the other savers still use.
    if (child == 0) {
      const std::string n = std::to_string(k);
      // Both digits matter: saver 3 writes 31, 32 and 33, so values mixed from two savers show as
      // different first digits.
      for (int round = 0; round < kRounds; ++round) tavrel::SavePlace(file, {n + "1", n + "2", n + "3"});
      ::_exit(0);
    }
    savers.push_back(child);
  }
  for (const pid_t saver : savers) {
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const tavrel::PlaceTexts place = tavrel::LoadPlace(file);
  // Two characters rule out the initial "0" and make the index below valid.
  ASSERT_EQ(place.Latitude.size(), 2u) << place.Latitude;
  const char saver = place.Latitude[0];
  EXPECT_EQ(place.Longitude, saver + std::string("2"));
  EXPECT_EQ(place.Zone, saver + std::string("3"));
  const std::string text = ReadBytes(file);
  EXPECT_TRUE(text.starts_with("; mine\r\n[main]\r\n")) << text;
  EXPECT_NE(text.find("[other]\r\nkey=kept\r\n"), std::string::npos) << text;
}

}  // namespace

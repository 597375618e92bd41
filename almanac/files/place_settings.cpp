/*
 * Reads and writes the three texts of a place as keys of one section of an INI-style settings
 * file. The file holds Windows-1251 and the program UTF-8, so ReadKey converts on the way in and
 * SavePlace on the way out. The texts are not checked as numbers here.
 */
#include "almanac/files/place_settings.h"

#include <sys/stat.h>

#include "platform/text/cp1251.h"
#include "platform/text/ini_profile.h"

namespace tavrel {
namespace {

constexpr const char* kSection = "main";
// The key for the latitude is "long" and the longitude's is "ampl"; renaming either would lose the
// places in files already saved.
constexpr const char* kLatitudeKey = "long";
constexpr const char* kLongitudeKey = "ampl";
constexpr const char* kZoneKey = "hour";
constexpr const char* kMissing = "0";

constexpr mode_t kNewFolderMode = 0700;  // a user's configuration is nobody else's business

// Makes the folders a user's own settings file needs; a failure shows when the file is written.
void CreateFoldersFor(const std::filesystem::path& file) {
  std::error_code noFolder;
  std::filesystem::path folder;
  // Goes from the root down, since mkdir makes one level at a time. For a folder that exists mkdir
  // fails and leaves its mode alone.
  for (const auto& part : std::filesystem::absolute(file, noFolder).parent_path()) {
    folder /= part;
    ::mkdir(folder.c_str(), kNewFolderMode);
  }
}

std::string ReadKey(const std::filesystem::path& file, const char* key) {
  return platform::Cp1251ToUtf8(platform::ReadProfileString(file, kSection, key, kMissing));
}

}  // namespace

std::filesystem::path SettingsFileBeside(const std::filesystem::path& executable) {
  return executable.parent_path() / "config.txt";
}

PlaceTexts LoadPlace(const std::filesystem::path& settingsFile) {
  PlaceTexts place;
  place.Latitude = ReadKey(settingsFile, kLatitudeKey);
  place.Longitude = ReadKey(settingsFile, kLongitudeKey);
  place.Zone = ReadKey(settingsFile, kZoneKey);
  return place;
}

void SavePlace(const std::filesystem::path& settingsFile, const PlaceTexts& place, MissingFolders folders) {
  const std::string latitude = platform::Utf8ToCp1251(place.Latitude);
  const std::string longitude = platform::Utf8ToCp1251(place.Longitude);
  const std::string zone = platform::Utf8ToCp1251(place.Zone);
  if (folders == MissingFolders::Create) CreateFoldersFor(settingsFile);
  if (!platform::WriteProfileStrings(
          settingsFile, kSection, {{kLatitudeKey, latitude}, {kLongitudeKey, longitude}, {kZoneKey, zone}}))
    throw FileError("Не могу записать в " + std::filesystem::absolute(settingsFile).string());
}

}  // namespace tavrel

#pragma once

#include <filesystem>
#include <string>

#include "almanac/files/file_error.h"

namespace tavrel {

// The texts of the latitude, longitude and zone fields, as the fields showed them.
struct PlaceTexts {
  std::string Latitude;
  std::string Longitude;
  std::string Zone;
};

// "config.txt" in the folder of the running executable.
std::filesystem::path SettingsFileBeside(const std::filesystem::path& executable);

// The place from the settings file: keys long (latitude), ampl (longitude)
// and hour (zone) of section main, each "0" when missing.
PlaceTexts LoadPlace(const std::filesystem::path& settingsFile);

// Whether a save makes the settings file's folders that are missing.
enum class MissingFolders {
  Fail,   // a folder that was there and is gone is not made again behind the user's back
  Create  // the user's own settings folder, not made yet: for the user alone
};

// Writes long, ampl and hour, in that order, in one replacement of the file
// under an advisory lock, so that two windows closing at once leave one
// window's place whole (the later close's); every other line is kept. A
// failure raises FileError "Не могу записать в <full path>", and none of the
// keys is written.
void SavePlace(const std::filesystem::path& settingsFile, const PlaceTexts& place,
               MissingFolders folders = MissingFolders::Fail);

}  // namespace tavrel

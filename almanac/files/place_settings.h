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

// Writes long, ampl and hour in that order, creating the file's folders when
// missing (for the user alone). The first write that fails
// raises FileError "Не могу записать в <full path>"; the keys after it are
// not written.
void SavePlace(const std::filesystem::path& settingsFile, const PlaceTexts& place);

}  // namespace tavrel

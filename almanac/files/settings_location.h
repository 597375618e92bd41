#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace tavrel {

// Where the place is read at start-up and where it is saved at close. One file
// for both, unless a system-wide default stands in for a user's file not saved yet.
struct SettingsLocation {
  SettingsLocation(std::filesystem::path file) : ReadFrom(file), SaveTo(std::move(file)) {}
  SettingsLocation(std::filesystem::path readFrom, std::filesystem::path saveTo)
      : ReadFrom(std::move(readFrom)), SaveTo(std::move(saveTo)) {}

  std::filesystem::path ReadFrom;
  std::filesystem::path SaveTo;
  // The user's own folder of SaveTo was missing when the location was chosen: the first save makes it.
  bool MakeFolders = false;
};

// Whether the folder of the running program may keep the user's config.txt: the
// user can create files in it and it is not the folder the build installs its
// programs into (where root could write, but a package owns the folder).
bool IsUsersOwnFolder(const std::filesystem::path& programFolder, const std::filesystem::path& installFolder);

// The user's configuration folder by the XDG base directory rules: XDG_CONFIG_HOME's
// value when it is an absolute path, else `home`/.config; a relative value,
// which would move with the working folder, is ignored as the rules say.
// Empty when neither is an absolute path.
std::filesystem::path UserConfigFolder(const char* configHome, const std::filesystem::path& home);

// config.txt beside the program when its folder is the user's; otherwise
// tavrel/config.txt in the user's configuration folder, read until it exists
// from the first of the system's configuration folders that has one (a
// relative one ignored, as for XDG_CONFIG_HOME); its folders are made by the
// first save when they are missing now.
SettingsLocation ChooseSettingsLocation(const std::filesystem::path& executable, bool besideTheProgram,
                                        const std::filesystem::path& userConfigFolder,
                                        const std::vector<std::filesystem::path>& systemConfigFolders);

}  // namespace tavrel

/*
 * Decides which settings file is read and which is written. The caller works out besideTheProgram
 * and the user's folder first, and ChooseSettingsLocation weighs them against the files on disk
 * without creating anything.
 */
#include "almanac/files/settings_location.h"

#include <unistd.h>

#include "almanac/files/place_settings.h"

namespace tavrel {
namespace {

std::filesystem::path SettingsFileIn(const std::filesystem::path& configFolder) {
  return configFolder / "tavrel" / "config.txt";
}

}  // namespace

std::filesystem::path UserConfigFolder(const char* configHome, const std::filesystem::path& home) {
  if (configHome && *configHome && std::filesystem::path(configHome).is_absolute()) return configHome;
  // Without a home there is no user's folder: the settings stay beside the program.
  if (home.empty() || !home.is_absolute()) return {};
  return home / ".config";
}

bool IsUsersOwnFolder(const std::filesystem::path& programFolder,
                      const std::filesystem::path& installFolder) {
  std::error_code error;
  // If the folders cannot be compared, equivalent gives false and the access check decides.
  if (std::filesystem::equivalent(programFolder, installFolder, error)) return false;
  return ::access(programFolder.c_str(), W_OK | X_OK) == 0;
}

SettingsLocation ChooseSettingsLocation(const std::filesystem::path& executable, bool besideTheProgram,
                                        const std::filesystem::path& userConfigFolder,
                                        const std::vector<std::filesystem::path>& systemConfigFolders) {
  if (besideTheProgram || userConfigFolder.empty()) return SettingsFileBeside(executable);
  const std::filesystem::path own = SettingsFileIn(userConfigFolder);
  std::error_code error;
  if (std::filesystem::exists(own, error)) return own;
  // Both paths start as the user's own file; a system default found below replaces ReadFrom only,
  // so a save does not touch it.
  SettingsLocation location(own);
  for (const auto& folder : systemConfigFolders) {
    if (!folder.is_absolute()) continue;
    const std::filesystem::path fallback = SettingsFileIn(folder);
    if (std::filesystem::exists(fallback, error)) {
      location.ReadFrom = fallback;
      break;
    }
  }
  // Tests the tavrel folder, not the file: an existing folder without config.txt leaves
  // MakeFolders false.
  location.MakeFolders = !std::filesystem::exists(own.parent_path(), error);
  return location;
}

}  // namespace tavrel

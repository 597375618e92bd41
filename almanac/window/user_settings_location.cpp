/*
 * Gathers what ChooseSettingsLocation decides on: the executable's path, whether its folder is the
 * user's own, the user's configuration folder and the system's ones in Qt's order. A
 * QCoreApplication must exist before the call, since applicationFilePath has no path to give
 * without one.
 */
#include "almanac/window/user_settings_location.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include "platform/text/home_folder.h"

namespace tavrel {
namespace {

std::filesystem::path PathOf(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

SettingsLocation UserSettingsLocation() {
  const std::filesystem::path executable = PathOf(QCoreApplication::applicationFilePath());
  const std::filesystem::path user = UserConfigFolder(std::getenv("XDG_CONFIG_HOME"), platform::HomeFolder());
  std::vector<std::filesystem::path> system;
  // The list starts with the user's own folder, or Qt's idea of it when XDG_CONFIG_HOME is relative.
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
    const std::filesystem::path path = PathOf(folder);
    // Leaves out the user's folder in both spellings, so that it is not passed a second time as
    // one of the system's.
    if (path != user &&
        path != PathOf(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)))
      system.push_back(path);
  }
  return ChooseSettingsLocation(executable, IsUsersOwnFolder(executable.parent_path(), TAVREL_INSTALL_BINDIR),
                                user, system);
}

}  // namespace tavrel

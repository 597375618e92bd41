#include "almanac/window/user_settings_location.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace tavrel {
namespace {

std::filesystem::path PathOf(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

SettingsLocation UserSettingsLocation() {
  const std::filesystem::path executable = PathOf(QCoreApplication::applicationFilePath());
  const std::filesystem::path user =
      PathOf(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  std::vector<std::filesystem::path> system;
  // The list starts with the user's own folder.
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
    if (PathOf(folder) != user) system.push_back(PathOf(folder));
  }
  return ChooseSettingsLocation(executable, IsUsersOwnFolder(executable.parent_path(), TAVREL_INSTALL_BINDIR),
                                user, system);
}

}  // namespace tavrel

#include "almanac/window/user_settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tavrel {
namespace {

std::filesystem::path PathOf(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

SettingsLocation UserSettingsLocation() {
  const std::filesystem::path executable = PathOf(QCoreApplication::applicationFilePath());
  const std::filesystem::path given =
      PathOf(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  // The base directory rules: a relative path in XDG_CONFIG_HOME or XDG_CONFIG_DIRS is to be ignored, as
  // one that would move with the working folder.
  const bool relativeHome =
      !qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") &&
      !std::filesystem::path(qEnvironmentVariable("XDG_CONFIG_HOME").toStdString()).is_absolute();
  const std::filesystem::path user = relativeHome || (!given.empty() && !given.is_absolute())
                                         ? PathOf(QDir::homePath() + "/.config")
                                         : given;
  std::vector<std::filesystem::path> system;
  // The list starts with the user's own folder.
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
    const std::filesystem::path path = PathOf(folder);
    if (path != given && path != user && path.is_absolute()) system.push_back(path);
  }
  return ChooseSettingsLocation(executable, IsUsersOwnFolder(executable.parent_path(), TAVREL_INSTALL_BINDIR),
                                user, system);
}

}  // namespace tavrel

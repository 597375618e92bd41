/*
 * Gathers the picture of the given name from each size directory in the resources; sizes without
 * it are skipped, possibly leaving a null icon.
 */
#include "platform/widgets/program_icon.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QIcon ProgramIcon(const QString& name) {
  QIcon icon;
  const QDir sizes(QStringLiteral(":/icons"));
  for (const QString& size : sizes.entryList(QDir::Dirs)) {
    const QString file = sizes.filePath(size + '/' + name + QStringLiteral(".png"));
    if (QFileInfo::exists(file)) icon.addFile(file);
  }
  return icon;
}

}  // namespace platform

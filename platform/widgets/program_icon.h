#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// The program's icon at every size built into it (:/icons/SIZE/NAME.png, see
// cmake/program_icon.cmake), so that a task bar or a window switcher on any
// screen takes a size drawn for it rather than a scaled one.
QIcon ProgramIcon(const QString& name);

}  // namespace platform

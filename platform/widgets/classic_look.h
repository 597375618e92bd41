#pragma once

#include <QLocale>
#include <QString>

namespace platform {

// The look both windows share, set once the application object exists: Qt's
// classic style, the closest to the look the windows were drawn for; the
// desktop's palette (qt6ct's scheme, for one) made legible (LegiblePalette);
// and Qt's own texts, of context menus and message boxes, in the language of
// the windows' texts.
void SetUpClassicLook(const QLocale& language);

// Installs Qt's own texts in the language from the folder of Qt's
// translations; false, with Qt's English left as it is, where there are none.
bool InstallQtTranslation(const QLocale& language, const QString& folder);

}  // namespace platform

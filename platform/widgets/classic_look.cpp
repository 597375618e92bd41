/*
 * Sets the style, palette and Qt translation for the whole application through static calls, so
 * the application object must exist first.
 */
#include "platform/widgets/classic_look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include "platform/widgets/colour_contrast.h"

namespace platform {

void SetUpClassicLook(const QLocale& language) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QApplication::setPalette(LegiblePalette(QApplication::palette()));
  InstallQtTranslation(language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool InstallQtTranslation(const QLocale& language, const QString& folder) {
  // Owned by the application object, as the translator must outlive this call: Qt looks texts up
  // in it later.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace platform

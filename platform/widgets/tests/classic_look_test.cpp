/*
 * Checks that Qt's own texts come out in Russian when the given folder holds Qt's translation
 * file, and stay English when it does not. A row installs for the Russian locale, compares the
 * returned flag and one text of QLineEdit, then takes the translators off the application, so that
 * the next row starts without them.
 */
#include "platform/widgets/classic_look.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

class ClassicLookTest : public QObject {
  Q_OBJECT

 private slots:
  void qtTextsInTheLanguage_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("copy");
    QTest::newRow("the system's translations: Russian")
        << QLibraryInfo::path(QLibraryInfo::TranslationsPath) << true << QString("&Копировать");
    QTest::newRow("none in the folder: Qt's English, no failure")
        << QString("empty") << false << QString("&Copy");
  }

  void qtTextsInTheLanguage() {
    QFETCH(QString, folder);
    QFETCH(bool, installed);
    QFETCH(QString, copy);
    const QTemporaryDir empty;
    // The word stands for a temporary folder, whose path is known only once the row runs.
    if (folder == "empty") folder = empty.path();
    if (installed && !QDir(folder).exists("qtbase_ru.qm")) {
      QSKIP("qtbase_ru.qm is not installed (Debian's qt6-translations-l10n)");
    }
    QCOMPARE(platform::InstallQtTranslation(QLocale(QLocale::Russian, QLocale::Russia), folder), installed);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), copy);
    // The translators are found as the application's children; findChildren gives a list of its
    // own, so deleting them inside the loop is sound.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
};

QTEST_MAIN(ClassicLookTest)
#include "classic_look_test.moc"

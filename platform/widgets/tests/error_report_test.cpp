/*
 * Checks that RunHandler() turns an exception into one report and runs a succeeding handler
 * without any, and that ReportError() shows a critical message box by default. The first two tests
 * collect reports in a ScopedErrorSink; the third sets none, so it has to close the modal box
 * itself.
 */
#include "platform/widgets/error_report.h"

#include <stdexcept>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "platform/text/integer_text.h"

class ErrorReportTest : public QObject {
  Q_OBJECT

 private slots:
  void runHandlerReportsTheMessageWithItsPeriod();
  void runHandlerRunsAHandlerThatSucceeds();
  void defaultSinkShowsTheErrorBox();
};

void ErrorReportTest::runHandlerReportsTheMessageWithItsPeriod() {
  std::vector<std::string> reports;
  platform::ScopedErrorSink sink([&](const std::string& text) { reports.push_back(text); });
  int stepsDone = 0;
  platform::RunHandler([&] {
    ++stepsDone;
    // Throws, so the second increment is not reached and stepsDone stays 1.
    platform::StrToInt("x");
    ++stepsDone;
  });
  QCOMPARE(stepsDone, 1);
  QCOMPARE(reports.size(), std::size_t{1});
  QCOMPARE(QString::fromStdString(reports.front()), QStringLiteral("'x' is not a valid integer value."));
}

void ErrorReportTest::runHandlerRunsAHandlerThatSucceeds() {
  std::vector<std::string> reports;
  platform::ScopedErrorSink sink([&](const std::string& text) { reports.push_back(text); });
  bool ran = false;
  platform::RunHandler([&] { ran = true; });
  QVERIFY(ran);
  QVERIFY(reports.empty());
}

void ErrorReportTest::defaultSinkShowsTheErrorBox() {
  const QString savedName = QApplication::applicationDisplayName();
  QApplication::setApplicationDisplayName(QStringLiteral("Tavrel"));
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  // The box is modal: it is read and closed from inside its own event loop.
  QTimer closer;
  connect(&closer, &QTimer::timeout, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The timer may fire before the box is up; it then looks again 10 ms later.
    if (box == nullptr) return;
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    // Ends the box's event loop, which lets ReportError() return.
    box->accept();
  });
  closer.start(10);
  platform::ReportError(std::runtime_error("Не могу создать файл DATA.TXT"));
  closer.stop();
  // The name is shared by the whole process and a failing QCOMPARE returns at once, so it is put
  // back before the checks.
  QApplication::setApplicationDisplayName(savedName);
  QCOMPARE(caption, QStringLiteral("Tavrel"));
  // The exception's text had no period; the report added it.
  QCOMPARE(text, QStringLiteral("Не могу создать файл DATA.TXT."));
  QCOMPARE(icon, QMessageBox::Critical);
  QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

QTEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"

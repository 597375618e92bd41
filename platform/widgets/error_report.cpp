/*
 * Sends error reports to one replaceable sink, by default a modal message box, after
 * MessageWithPeriod has prepared the text.
 */
#include "platform/widgets/error_report.h"

#include <iostream>

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/text/error_report_text.h"

namespace platform {
namespace {

void ShowErrorBox(const std::string& text) {
  // Without a widget application there is no box to show; the report still must not vanish.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    std::cerr << text << '\n';
    return;
  }
  QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

// Created at the first call, so a report made during static initialisation finds it ready. The
// reference lets SetErrorSink exchange it.
ErrorSink& CurrentSink() {
  static ErrorSink sink = ShowErrorBox;
  return sink;
}

}  // namespace

ErrorSink SetErrorSink(ErrorSink sink) {
  // Keeps the stored sink callable, since calling an empty std::function throws.
  if (!sink) sink = ShowErrorBox;
  return std::exchange(CurrentSink(), std::move(sink));
}

void ReportError(std::string message) { CurrentSink()(MessageWithPeriod(std::move(message))); }

void ReportError(const std::exception& error) { ReportError(std::string(error.what())); }

}  // namespace platform

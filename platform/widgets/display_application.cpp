/*
 * Creates the QApplication while a temporary message handler holds back what Qt reports. A fatal
 * message prints the prepared line and ends the process; otherwise the previous handler returns
 * and the held messages are passed on in order. The handler is a plain function, so it shares its
 * data through file-level variables, and failureLine must be filled before it is installed.
 */
#include "platform/widgets/display_application.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// A message of Qt held back while the application starts.
struct HeldMessage {
  QtMsgType type;
  // Copies, because the context of a message holds bare pointers that need not outlive the
  // handler's call.
  QByteArray file, function, category;
  int line;
  QString text;
};

std::vector<HeldMessage> held;
std::string failureLine;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt aborts once this returns; the half-built application needs no clean-up.
    std::fputs(failureLine.c_str(), stderr);
    // _Exit need not flush open streams.
    std::fflush(stderr);
    std::_Exit(1);
  }
  held.push_back({type, context.file, context.function, context.category, context.line, text});
}

// A variable that is set but empty counts as not set.
std::string DisplayNamed() {
  if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
    return "DISPLAY is \"" + std::string(display) + "\"";
  }
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland != nullptr && *wayland != '\0') {
    return "WAYLAND_DISPLAY is \"" + std::string(wayland) + "\"";
  }
  return "DISPLAY is not set";
}

}  // namespace

std::unique_ptr<QApplication> OpenApplicationOrExit(int& argc, char** argv, const std::string& program,
                                                    const std::string& commandLineTwin) {
  failureLine = program + ": cannot open a display (" + DisplayNamed() + "); " + commandLineTwin +
                " works without one\n";
  const QtMessageHandler previous = qInstallMessageHandler(HoldOrFail);
  auto application = std::make_unique<QApplication>(argc, argv);
  // Must come before the loop: with HoldOrFail still installed, each message passed on would be
  // added to the vector being walked.
  qInstallMessageHandler(previous);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                     message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
  return application;
}

}  // namespace platform

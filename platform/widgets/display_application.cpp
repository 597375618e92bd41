#include "platform/widgets/display_application.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>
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
std::string programName, twinName, platformName;

std::string FirstLine(const QString& text) {
  return text.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString();
}

// The X platform that found no display at DISPLAY, as Qt's xcb plugin says it. Any other
// platform's failure, wayland's without a compositor included, is the platform's, said with its reasons.
bool NoDisplay() {
  for (const HeldMessage& message : held) {
    if (message.text.contains(QLatin1String("could not connect to display"))) return true;
  }
  return false;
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

// What went wrong, in one line: no display, or the platform and Qt's own reasons.
std::string FailureLine(const QString& fatalText) {
  const std::string tail = "; " + twinName + " works without one\n";
  if (NoDisplay()) return programName + ": cannot open a display (" + DisplayNamed() + ")" + tail;
  std::string reasons;
  for (const HeldMessage& message : held) {
    if (message.type == QtDebugMsg) continue;
    if (!reasons.empty()) reasons += "; ";
    reasons += FirstLine(message.text);
  }
  if (reasons.empty()) reasons = FirstLine(fatalText);
  return programName + ": cannot start the platform " + platformName + " (" + reasons + ")" + tail;
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt aborts once this returns; the half-built application needs no clean-up.
    std::fputs(FailureLine(text).c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  held.push_back({type, context.file, context.function, context.category, context.line, text});
}

// The platform Qt is asked to start: -platform NAME, else QT_QPA_PLATFORM, else its own default.
std::string PlatformAskedFor(int argc, char** argv) {
  for (int k = 1; k + 1 < argc; ++k) {
    if (std::string_view(argv[k]) == "-platform" || std::string_view(argv[k]) == "--platform")
      return "\"" + std::string(argv[k + 1]) + "\"";
  }
  if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform != nullptr && *platform != '\0')
    return "\"" + std::string(platform) + "\" of QT_QPA_PLATFORM";
  return "Qt chose";
}

}  // namespace

std::unique_ptr<QApplication> OpenApplicationOrExit(int& argc, char** argv, const std::string& program,
                                                    const std::string& commandLineTwin) {
  programName = program;
  twinName = commandLineTwin;
  platformName = PlatformAskedFor(argc, argv);
  const QtMessageHandler previous = qInstallMessageHandler(HoldOrFail);
  auto application = std::make_unique<QApplication>(argc, argv);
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

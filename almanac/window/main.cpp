#include <QApplication>
#include <QDate>
#include <QFileInfo>

#include "almanac/window/sun_window.h"
#include "almanac/window/user_settings_location.h"
#include "platform/text/error_report_text.h"
#include "platform/widgets/classic_look.h"
#include "platform/widgets/display_application.h"
#include "platform/widgets/program_icon.h"
#include "platform/widgets/session_end.h"

int main(int argc, char** argv) {
  const auto app = platform::OpenApplicationOrExit(argc, argv, "tavrel", "tavrel-cli");
  platform::SetUpClassicLook(QLocale(QLocale::Russian, QLocale::Russia));
  // The title of error boxes. Set as the application's name, not its display
  // name, which the window system would add to the window's caption.
  const std::string fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
  QApplication::setApplicationName(QString::fromStdString(platform::ApplicationTitleFromFileName(fileName)));
  QApplication::setWindowIcon(platform::ProgramIcon("tavrel"));

  tavrel::TSun window({tavrel::UserSettingsLocation(), "DATA.TXT", [] { return QDate::currentDate(); }});
  const platform::SessionEnd sessionEnd;
  QObject::connect(&sessionEnd, &platform::SessionEnd::ending, &window, &tavrel::TSun::sessionEnding);
  window.show();
  return QApplication::exec();
}

#include <QApplication>

#include "calendar/window/form1.h"
#include "platform/widgets/classic_look.h"
#include "platform/widgets/display_application.h"
#include "platform/widgets/program_icon.h"

int main(int argc, char** argv) {
  const auto app = platform::OpenApplicationOrExit(argc, argv, "ombrin", "ombrin-cli");
  platform::SetUpClassicLook(QLocale(QLocale::Russian, QLocale::Russia));
  // The title of the taskbar entry. Set as the application's name: a display
  // name would be added to the window's caption by the window system.
  QApplication::setApplicationName("Восход/Заход солнца");
  QApplication::setDesktopFileName("ombrin");
  QApplication::setWindowIcon(platform::ProgramIcon("ombrin"));
  ombrin::TForm1 form;
  form.show();
  // Without a window manager nobody else gives the window the focus.
  form.activateWindow();
  return QApplication::exec();
}

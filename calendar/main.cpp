#include <QApplication>
#include <QIcon>

#include "form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName("Восход/Заход солнца");
  QApplication::setDesktopFileName("ombrin");
  QApplication::setWindowIcon(QIcon(":/ombrin.png"));
  ombrin::TForm1 form;
  form.show();
  // Without a window manager nobody else gives the window the focus.
  form.activateWindow();
  return app.exec();
}

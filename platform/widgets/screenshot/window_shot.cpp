// Saves an X window as the screen shows it to a PNG file, for the screenshot
// that the metainfo of a windowed program names.
// Usage: window_shot WINDOW FILE.png   (WINDOW: the window's id, as xdotool gives it)

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_shot WINDOW FILE.png\n");
    return 2;
  }
  const QGuiApplication application(argc, argv);
  const auto window = static_cast<WId>(std::strtoul(argv[1], nullptr, 0));
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window);
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "window_shot: cannot save window %s to %s\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}

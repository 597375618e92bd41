#include "platform/widgets/screen_placement.h"

#include <algorithm>

#include <QScreen>
#include <QWidget>

namespace platform {
namespace {

// The start of a span of the given length inside [first, first + room), nearest to start.
int Clamped(int start, int length, int first, int room) {
  return std::max(first, std::min(start, first + room - length));
}

}  // namespace

void KeepOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  if (available.contains(frame)) return;
  const QPoint corner(Clamped(frame.left(), frame.width(), available.left(), available.width()),
                      Clamped(frame.top(), frame.height(), available.top(), available.height()));
  window.move(window.pos() + (corner - frame.topLeft()));
}

}  // namespace platform

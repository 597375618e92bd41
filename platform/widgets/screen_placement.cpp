#include "platform/widgets/screen_placement.h"

#include <algorithm>

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace platform {
namespace {

// The start of a span of the given length inside [first, first + room), nearest to start.
int Clamped(int start, int length, int first, int room) {
  return std::max(first, std::min(start, first + room - length));
}

void MoveOntoScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  if (available.contains(frame)) return;
  const QPoint corner(Clamped(frame.left(), frame.width(), available.left(), available.width()),
                      Clamped(frame.top(), frame.height(), available.top(), available.height()));
  window.move(window.pos() + (corner - frame.topLeft()));
}

// The window manager's frame is known only once it has taken the window in:
// then the window is checked once more, with its frame.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == &window_ && placed && window_.isVisible() &&
        window_.frameGeometry() != window_.geometry()) {
      window_.removeEventFilter(this);
      MoveOntoScreen(window_);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
};

}  // namespace

void KeepOnScreen(QWidget& window) {
  MoveOntoScreen(window);
  new FrameWatch(window);
}

}  // namespace platform

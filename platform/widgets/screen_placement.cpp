#include "platform/widgets/screen_placement.h"

#include <algorithm>

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// The start of a span of the given length inside [first, first + room), nearest to start.
int Clamped(int start, int length, int first, int room) {
  return std::max(first, std::min(start, first + room - length));
}

// Where a window manager has framed the window, the frame is placed, not the
// window: the manager then puts the frame's corner there (north-west gravity).
void MoveOntoScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  QWindow* handle = window.windowHandle();
  const bool framed = handle != nullptr && !handle->frameMargins().isNull();
  if (!framed) {
    const QRect kept = FrameOnScreen(window.frameGeometry(), screen->availableGeometry());
    window.move(kept.topLeft());
    return;
  }
  const QMargins margins = FrameMarginsAtLeast(handle->frameMargins(), handle->devicePixelRatio());
  const QRect frame = handle->geometry().marginsAdded(margins);
  const QRect kept = FrameOnScreen(frame, screen->availableGeometry());
  if (kept != frame) handle->setFramePosition(kept.topLeft());
}

// The window manager's frame is known only once it has taken the window in:
// then the window is placed once more, with its frame.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QWindow* handle = window_.windowHandle();
    if (watched == &window_ && window_.isVisible() && handle != nullptr && !handle->frameMargins().isNull() &&
        IsPlacement(*event)) {
      window_.removeEventFilter(this);
      QMetaObject::invokeMethod(
          this,
          [this] {
            MoveOntoScreen(window_);
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // Events after which the frame may first be known: a manager may frame a window without moving it.
  static bool IsPlacement(const QEvent& event) {
    switch (event.type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Paint:
      case QEvent::WindowActivate:
        return true;
      default:
        return false;
    }
  }

  QWidget& window_;
};

}  // namespace

QRect FrameOnScreen(const QRect& frame, const QRect& available) {
  if (frame.width() > available.width() || frame.height() > available.height()) {
    return {available.topLeft(), frame.size()};
  }
  return {QPoint(Clamped(frame.left(), frame.width(), available.left(), available.width()),
                 Clamped(frame.top(), frame.height(), available.top(), available.height())),
          frame.size()};
}

QMargins FrameMarginsAtLeast(const QMargins& rounded, double devicePixelRatio) {
  if (devicePixelRatio <= 1.0) return rounded;
  return rounded + QMargins(1, 1, 1, 1);
}

void KeepOnScreen(QWidget& window) {
  MoveOntoScreen(window);
  new FrameWatch(window);
}

}  // namespace platform

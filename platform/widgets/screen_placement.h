#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace platform {

// Where a window's frame stands on a screen's available area (without the
// task bars): where it is when it fits there; otherwise moved the least way
// that puts it wholly there; and a frame wider or taller than the area at the
// area's top left corner, so that its title bar and close button can be reached.
QRect FrameOnScreen(const QRect& frame, const QRect& available);

// The frame's margins as a window manager drew them, from Qt's margins in
// device-independent pixels, which are rounded: one more on every side at a
// scale that is not whole, so that a frame kept on the screen is kept whole.
QMargins FrameMarginsAtLeast(const QMargins& rounded, double devicePixelRatio);

// Keeps a window on its screen (FrameOnScreen): at once, without a frame, and
// once more, frame and title bar included, when a window manager has framed it.
void KeepOnScreen(QWidget& window);

}  // namespace platform

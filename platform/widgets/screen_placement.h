#pragma once

class QWidget;

namespace platform {

// Leaves a window where it stands when it fits on its screen's available area
// (without the task bars), and otherwise moves it the least way that puts it
// wholly there, its top left corner first where it is larger than the area;
// once more, frame and all, when a window manager has framed it.
void KeepOnScreen(QWidget& window);

}  // namespace platform

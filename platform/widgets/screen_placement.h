#pragma once

class QWidget;

namespace platform {

// Leaves a window where it stands when it fits on its screen's available area
// (without the task bars), and otherwise moves it the least way that puts it
// wholly there, its top left corner first where it is larger than the area.
void KeepOnScreen(QWidget& window);

}  // namespace platform

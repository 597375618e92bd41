#pragma once

class QAccessibleInterface;
class QGroupBox;
class QWidget;

namespace platform {

// A screen reader hears the window as a frame named by its title. Called
// before the window's widgets are made, so that its groups can take in others.
void ShowAsFrame(QWidget& window);

// A screen reader finds the widget inside the group, where it stands on the
// screen, though it belongs to the group's parent: in the tree of the
// accessibility bus the group holds it and its own parent does not.
void ShowInGroup(QWidget& widget, QGroupBox& group);

// The parent a screen reader is given for the widget: its group, when
// ShowInGroup put it in one, or else its parent's interface.
QAccessibleInterface* AccessibleParentOf(const QWidget& widget);

}  // namespace platform

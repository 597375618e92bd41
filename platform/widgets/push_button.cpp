/*
 * Turns Return and keypad Enter into an immediate click on key press and leaves other keys to
 * QPushButton.
 */
#include "platform/widgets/push_button.h"

#include <QKeyEvent>

namespace platform {

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void PushButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace platform

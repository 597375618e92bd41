#pragma once

#include <QPushButton>

namespace platform {

// The push button of the platform: when it has the focus, Enter presses it at
// once, as Space does on release.
class PushButton : public QPushButton {
  Q_OBJECT

 public:
  explicit PushButton(const QString& caption, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform

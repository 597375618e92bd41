#pragma once

#include <QComboBox>
#include <QStringList>

namespace platform {

// The editable drop-down box of the platform, unsorted. Its change event
// comes once for every edit of its text, typed or assigned, and once for every
// choice from its list (the mouse, the arrow keys, the wheel), also when the
// item chosen is the one already shown; a choice that changes the text is one
// change, not two.
class ComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit ComboBox(const QStringList& items, QWidget* parent = nullptr);

  void showPopup() override;

 signals:
  void changed();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void inputStarted(bool choosing);
  void textEdited();
  void itemChosen();

  bool choosing_ = false;  // the input under way may choose an item from the list
  bool changed_ = false;   // the input under way has raised its change event
};

}  // namespace platform

#include "platform/widgets/combo_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWheelEvent>

namespace platform {
namespace {

// The keys with which the closed box steps through its list.
bool IsChoiceKey(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return !(key.modifiers() & Qt::AltModifier);  // Alt+Down opens the list instead
    default:
      return false;
  }
}

// What a screen reader is told of the box: its own name, as the label beside
// it says, and its text as its value. Qt's own interface names a box on Linux
// by its text and leaves the name to a label, one label to a control.
class ComboBoxAccessible : public QAccessibleWidget {
 public:
  explicit ComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Value) return combo()->currentText();
    return QAccessibleWidget::text(text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = combo()->isEditable();
    state.expandable = true;
    state.expanded = combo()->view()->isVisible();
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction()) return combo()->showPopup();
    QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ComboBoxAccessibleFor(const QString& className, QObject* object) {
  if (className != QLatin1StringView(ComboBox::staticMetaObject.className())) return nullptr;
  return new ComboBoxAccessible(static_cast<ComboBox*>(object));
}

}  // namespace

ComboBox::ComboBox(const QStringList& items, QWidget* parent) : QComboBox(parent) {
  static const bool accessibleInstalled = (QAccessible::installFactory(ComboBoxAccessibleFor), true);
  Q_UNUSED(accessibleInstalled);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  addItems(items);
  setCurrentIndex(0);
  // A case-sensitive completer neither rewrites "s" to "S" on Enter nor offers "S" for it.
  completer()->setCaseSensitivity(Qt::CaseSensitive);
  connect(this, &QComboBox::editTextChanged, this, &ComboBox::textEdited);
  // Qt also activates an item when the typed text is left or entered; only a
  // choice counts, and that is known by the input that led to it.
  connect(this, &QComboBox::activated, this, &ComboBox::itemChosen);
}

void ComboBox::showPopup() {
  QComboBox::showPopup();
  inputStarted(true);
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
  if (event->reason() != Qt::PopupFocusReason) inputStarted(false);
  QComboBox::focusOutEvent(event);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  inputStarted(IsChoiceKey(*event));
  QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
  inputStarted(true);
  QComboBox::wheelEvent(event);
}

void ComboBox::inputStarted(bool choosing) {
  choosing_ = choosing;
  changed_ = false;
}

void ComboBox::textEdited() {
  changed_ = true;
  emit changed();
}

void ComboBox::itemChosen() {
  if (choosing_ && !changed_) emit changed();
  inputStarted(false);
}

}  // namespace platform

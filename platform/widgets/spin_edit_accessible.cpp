/*
 * Describes a spin edit to a screen reader as two objects: the text field inside it, told as a
 * spin button, and the control around it, told as a plain container. Qt asks the factory at the
 * end for an interface by class name, and gets one of the two or null. The field's interface keeps
 * no copy of anything: text, cursor and selection are read from the line edit at each call, the
 * number and its limits from the SpinEdit that is its parent.
 */
#include "platform/widgets/spin_edit_accessible.h"

#include <limits>

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include "platform/widgets/accessible_groups.h"
#include "platform/widgets/spin_edit.h"

namespace platform {
namespace {

class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface {
 public:
  explicit SpinEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::SpinBox) {}

  // The caller turns the void pointer straight back into the interface it asked for. Each base
  // lies at its own address within the object, so the cast to that very base has to come first.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text text) const override {
    // The text as typed, which can differ from currentValue(): with a minimum of 5, an emptied
    // field gives an empty text here but the number 5 there.
    if (text == QAccessible::Value) return edit()->text();
    return QAccessibleWidget::text(text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
  }

  QVariant currentValue() const override { return spin()->value(); }
  // The number passes through the limits: with 1 to 31, a request for 40 writes 31.
  void setCurrentValue(const QVariant& value) override { spin()->setValue(value.toInt()); }
  QVariant maximumValue() const override {
    return unlimited() ? std::numeric_limits<int>::max() : spin()->maxValue();
  }
  QVariant minimumValue() const override {
    return unlimited() ? std::numeric_limits<int>::min() : spin()->minValue();
  }
  QVariant minimumStepSize() const override { return 1; }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // The offsets are already zero here, so an unknown index or no selection reads as an empty
    // range.
    if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
  }
  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int) override { edit()->deselect(); }
  void setSelection(int, int startOffset, int endOffset) override {
    // QLineEdit takes a start and a length, not an end: offsets 2 and 5 become start 2, length 3.
    edit()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    return edit()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(edit()->text().size()); }

  // From the cursor's place, which the edit knows, and the widths of the characters before it.
  QRect characterRect(int offset) const override {
    const QString text = edit()->text();
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics(edit()->font());
    const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The x at which the text begins, below zero when the field is scrolled. With the cursor at x
    // 20 after two characters 6 wide, it is 20 - 12 = 8, and the character at offset 1 starts at
    // 14.
    const int cursorX = cursor.center().x() - metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
    const QRect character(cursorX + metrics.horizontalAdvance(text.left(offset)), cursor.top(),
                          metrics.horizontalAdvance(text.at(offset)), cursor.height());
    return {edit()->mapToGlobal(character.topLeft()), character.size()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
  // The cast is unchecked: it relies on the factory's test of the parent, so the edit must stay a
  // direct child of its SpinEdit.
  SpinEdit* spin() const { return static_cast<SpinEdit*>(widget()->parentWidget()); }
  // Equal limits, such as the initial 0 and 0, mean no limit, as in setValue().
  bool unlimited() const { return spin()->minValue() == spin()->maxValue(); }
};

// The control around the field only holds it and its arrows: without a name of
// its own (Qt would lend it its group's caption) a screen reader passes it over.
class SpinEditFrameAccessible : public QAccessibleWidget {
 public:
  explicit SpinEditFrameAccessible(SpinEdit* spin) : QAccessibleWidget(spin, QAccessible::Client) {}

  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Name) return {};
    return QAccessibleWidget::text(text);
  }

  QAccessibleInterface* parent() const override { return AccessibleParentOf(*widget()); }
};

}  // namespace

QAccessibleInterface* SpinEditAccessibleFor(const QString& className, QObject* object) {
  if (className == QLatin1StringView(SpinEdit::staticMetaObject.className())) {
    return new SpinEditFrameAccessible(static_cast<SpinEdit*>(object));
  }
  if (className != QLatin1StringView(QLineEdit::staticMetaObject.className())) return nullptr;
  auto* edit = static_cast<QLineEdit*>(object);
  // Other line edits, with or without a parent, get null, which leaves them to Qt's other
  // factories.
  if (qobject_cast<SpinEdit*>(edit->parentWidget()) == nullptr) return nullptr;
  return new SpinEditAccessible(edit);
}

}  // namespace platform

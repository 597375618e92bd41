#include "platform/widgets/result_list.h"

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace platform {
namespace {

// The current line's focus mark dotted in the line's own ink, which stands out
// from its background in any palette, selected or not; the style's own mark,
// the background's inverse, is faint on a selected line.
class FocusMarkDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem unfocused = option;
    unfocused.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, unfocused, index);
    if (!(option.state & QStyle::State_HasFocus)) return;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(
        QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
};

}  // namespace

QString CopiedText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + '\n';
  return text;
}

ResultList::ResultList(const QString& emptyLineName, QWidget* parent)
    : QListWidget(parent), emptyLineName_(emptyLineName) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setItemDelegate(new FocusMarkDelegate(this));
  setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(createAction(QStringLiteral("Копировать"), QKeySequence::Copy), &QAction::triggered, this,
          &ResultList::copySelection);
  connect(createAction(QStringLiteral("Выделить всё"), QKeySequence::SelectAll), &QAction::triggered, this,
          &ResultList::selectAll);
}

// An entry of the context menu whose key works while the list has the focus.
QAction* ResultList::createAction(const QString& text, QKeySequence::StandardKey key) {
  auto* action = new QAction(text, this);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WidgetShortcut);
  addAction(action);
  return action;
}

void ResultList::setLines(const QStringList& lines, int itemHeight, int currentRow) {
  clear();
  for (const QString& line : lines) {
    auto* item = new QListWidgetItem(line, this);
    item->setSizeHint({0, itemHeight});
    if (line.isEmpty()) item->setData(Qt::AccessibleTextRole, emptyLineName_);
  }
  enteredRow_ = std::clamp(currentRow, 0, std::max(0, count() - 1));
}

QStringList ResultList::selectedLines() const {
  QStringList lines;
  for (int row = 0; row < count(); ++row) {
    if (item(row)->isSelected()) lines << item(row)->text();
  }
  return lines;
}

void ResultList::copySelection() const { QGuiApplication::clipboard()->setText(CopiedText(selectedLines())); }

void ResultList::focusInEvent(QFocusEvent* event) {
  if (currentRow() < 0 && count() > 0) setCurrentRow(enteredRow_, QItemSelectionModel::NoUpdate);
  QListWidget::focusInEvent(event);
  // The list's own focus is told after this handler: the line is told after it, so that it is the last heard.
  QMetaObject::invokeMethod(this, &ResultList::tellCurrentLine, Qt::QueuedConnection);
}

void ResultList::tellCurrentLine() {
  if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(currentRow());
  QAccessible::updateAccessibility(&event);
}

}  // namespace platform

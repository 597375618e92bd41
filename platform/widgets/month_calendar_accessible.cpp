/*
 * Presents the calendar to a screen reader as a table of six rows of seven days. The table makes
 * its 42 cells at the start and keeps them; a cell works out its date, place and state from the
 * calendar when asked, so turning the month replaces no objects. Cells are known by their index,
 * row * 7 + column, which is also the child number the calendar sends with its focus events.
 */
#include "platform/widgets/month_calendar_accessible.h"

#include <array>

#include <QAccessibleWidget>

#include "platform/widgets/month_calendar.h"

namespace platform {
namespace {

constexpr int kCells = MonthCalendar::kWeekRows * MonthCalendar::kDaysInWeek;

// Stands for a place in the grid, not for a date: index 17 is 11 September 2003 while that month
// is shown and 16 October once the calendar turns to the next. It owns neither the calendar nor
// the table it points to.
class DayCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  DayCell(MonthCalendar* calendar, QAccessibleInterface* table, int index)
      : calendar_(calendar), table_(table), index_(index) {}

  bool isValid() const override { return calendar_ != nullptr; }
  // No QObject stands behind a cell; it is reached through the table or by its registered id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->window(); }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text text) const override {
    return text == QAccessible::Name ? DateInWords(date()) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect day = calendar_->dayRect(date());
    // Accessibility works in screen coordinates, while dayRect gives the widget's own.
    return {calendar_->mapToGlobal(day.topLeft()), day.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    // The keyboard focus is the calendar's; the selected cell reports it as its own, in step with
    // the table's focusChild.
    state.focused = isSelected() && calendar_->hasFocus();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast to the exact base is needed before the pointer becomes void*: the second base lies
    // at another address than the object's start.
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                   : nullptr;
  }

  bool isSelected() const override { return date() == calendar_->selectedDate(); }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return index_ % MonthCalendar::kDaysInWeek; }
  int rowIndex() const override { return index_ / MonthCalendar::kDaysInWeek; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return table_; }

 private:
  // Worked out at each call, since the first shown date changes with the month.
  QDate date() const { return calendar_->firstShownDate().addDays(index_); }

  MonthCalendar* calendar_;
  QAccessibleInterface* table_;
  int index_;
};

class MonthCalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit MonthCalendarAccessible(MonthCalendar* calendar)
      : QAccessibleWidget(calendar, QAccessible::Table) {
    for (int index = 0; index < kCells; ++index) {
      // The cell merely stores the table's pointer here, as the table is still under construction.
      cells_[index] = new DayCell(calendar, this, index);
      // Registered, the cells keep their ids on the bus; Qt's cache owns them.
      cellIds_[index] = QAccessible::registerAccessibleInterface(cells_[index]);
    }
  }
  // By their ids: at the program's end the cache may have deleted a cell already.
  ~MonthCalendarAccessible() override {
    for (const QAccessible::Id id : cellIds_) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    // Other interfaces, such as the one for actions, are left to the widget's base class.
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return kCells; }
  QAccessibleInterface* child(int index) const override {
    // An index out of range gives null, which also covers the -1 of selectedIndex.
    return index >= 0 && index < kCells ? cells_[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int index = 0; index < kCells; ++index) {
      if (cells_[index] == child) return index;
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    // A client that asks the table for its focus is led on to the selected day, or to nothing
    // while the calendar lacks the focus.
    return calendar()->hasFocus() ? child(selectedIndex()) : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (DayCell* cell : cells_) {
      // Both sides are in screen coordinates. A point on the title, the arrows or the today line
      // meets no cell and gives null.
      if (cell->rect().contains(x, y)) return cell;
    }
    return nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // Row and column are checked apart, because column 7 of row 0 would otherwise become index 7,
    // the first cell of the next row.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return child(row * MonthCalendar::kDaysInWeek + column);
  }
  int selectedCellCount() const override { return selectedIndex() >= 0 ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    if (selectedIndex() < 0) return {};
    return {child(selectedIndex())};
  }
  // Columns count from 0 and Qt's days from Monday = 1, so column 3 is Thursday. The names are
  // given as text alone; the day names are not children of the table.
  QString columnDescription(int column) const override { return DayName(Qt::Monday + column); }
  QString rowDescription(int) const override { return {}; }
  // Selection is by single day, so whole rows and columns report none selected and refuse to be.
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return MonthCalendar::kDaysInWeek; }
  int rowCount() const override { return MonthCalendar::kWeekRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Nothing to bring up to date: the cells hold no copy of the dates they show.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  MonthCalendar* calendar() const { return static_cast<MonthCalendar*>(widget()); }
  int selectedIndex() const {
    // The distance in days from the grid's first date is the cell's index; -1 stands for a
    // selected date outside the grid.
    const qint64 index = calendar()->firstShownDate().daysTo(calendar()->selectedDate());
    return index >= 0 && index < kCells ? static_cast<int>(index) : -1;
  }

  // The two arrays run in parallel: an id belongs to the cell at the same index, and the
  // destructor goes by the ids.
  std::array<DayCell*, kCells> cells_{};
  std::array<QAccessible::Id, kCells> cellIds_{};
};

}  // namespace

QAccessibleInterface* MonthCalendarAccessibleFor(const QString& className, QObject* object) {
  // Null lets Qt go on to other factories. The name must be compared before the cast below, which
  // checks nothing itself.
  if (className != QLatin1StringView(MonthCalendar::staticMetaObject.className())) return nullptr;
  return new MonthCalendarAccessible(static_cast<MonthCalendar*>(object));
}

}  // namespace platform

#pragma once

#include <functional>

#include <QDate>
#include <QWidget>

namespace platform {

// A date in Russian words, as a screen reader hears it: "11 сентября 2003".
QString DateInWords(QDate date);
// The short name of a day of the week (Qt::Monday…), capitalised: "Пн".
QString DayName(int dayOfWeek);

// The month calendar of the Windows common controls, in Russian: the title
// with the month, the year and two arrows, the day names, six week rows from
// Monday with the days of the neighbouring months in grey, and the today mark
// at the bottom, every text legible in a light or a dark palette. A left click on a day selects it, on an
// arrow turns the month keeping the day, on the today mark selects today; every left click released inside
// the control raises clicked(), once the click has set the date. The keyboard moves the date without
// clicked(); every change of the date, by the mouse, the keyboard or the program, raises dateChanged(). A
// screen reader walks it as a table of days (MonthCalendarAccessibleFor) and hears the chosen day's cell
// whenever the calendar is entered or its date moves.
class MonthCalendar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWeekRows = 6;
  static constexpr int kDaysInWeek = 7;

  explicit MonthCalendar(QWidget* parent = nullptr);

  QDate selectedDate() const;
  // The selected date in words, as a screen reader hears it: "11 сентября 2003".
  QString selectedDateText() const;
  // Selects the date and shows its month.
  void setSelectedDate(QDate date);
  // Where today's date comes from; the local date unless a test sets another.
  void setClock(std::function<QDate()> today);

  // The first date of the shown grid, a Monday of the month before.
  QDate firstShownDate() const;
  // The parts in the control's coordinates; a date not shown has an empty cell.
  QRect dayRect(QDate date) const;
  QRect titleRect() const;
  QRect previousArrowRect() const;
  QRect nextArrowRect() const;
  QRect todayRect() const;

  QSize sizeHint() const override;

 signals:
  void clicked();
  void dateChanged();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void select(QDate date);
  void tellSelectedCell();
  void turnMonth(int months);
  QDate dateAt(QPoint point) const;
  QString todayText() const;
  QColor markColour() const;
  // The red of the today mark, lightened or deepened as far as the background needs.
  QColor todayColour(const QColor& background) const;
  void paintTitle(QPainter& painter) const;
  void paintDayNames(QPainter& painter) const;
  void paintDays(QPainter& painter) const;
  void paintToday(QPainter& painter) const;

  QDate selected_;
  QDate shownMonth_;  // the first day of the month on show
  std::function<QDate()> today_;
  QRect pressedArrow_;
};

}  // namespace platform

/*
 * Draws a month calendar in Russian and moves its date by mouse and keyboard. The state is the
 * selected day and the first day of its month, which setSelectedDate changes together. Input
 * handlers work out a date and hand it to select, which drops invalid and unchanged ones;
 * setSelectedDate then repaints, tells the screen reader and emits dateChanged. Painting and hit
 * tests take their places from the same constants and rectangle methods, so a change of layout
 * belongs there.
 */
#include "platform/widgets/month_calendar.h"

#include <algorithm>

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "platform/widgets/colour_contrast.h"
#include "platform/widgets/month_calendar_accessible.h"

namespace platform {
namespace {

// The layout of the control at its size in the windows, 191 x 154 pixels.
constexpr int kBorder = 1;
constexpr int kTitleHeight = 22;
constexpr int kArrowWidth = 18;
constexpr int kArrowHeight = 16;
constexpr int kDayNamesTop = 26;
constexpr int kDayNamesHeight = 14;
// Six rows of 15 from here end at 133, above the today line at 136; seven columns of 25 from 8 end
// at 183, inside the width of 191.
constexpr int kFirstRowTop = 43;
constexpr int kRowHeight = 15;
constexpr int kColumnWidth = 25;
constexpr int kGridLeft = 8;
constexpr int kTodayTop = 136;
constexpr int kTodayHeight = 15;
constexpr int kTodayMarkWidth = 20;

const QColor kTodayColour(Qt::red);

// Fixed, so that names of months and days do not follow the system's locale.
QLocale Russian() { return QLocale(QLocale::Russian, QLocale::Russia); }

QString Capitalised(QString text) {
  // Empty text has no first character to change and is returned as it is.
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

// The day of the given month that stands where the date stood in its own, the last one if it is shorter.
QDate SameDayIn(QDate date, QDate firstOfMonth) {
  // From 31 January 2003 to February: min(31, 28) - 1 = 27 days after the 1st, the 28th. The 31 is
  // not remembered, so turning back gives 28 January.
  return firstOfMonth.addDays(std::min(date.day(), firstOfMonth.daysInMonth()) - 1);
}

}  // namespace

QString DateInWords(QDate date) { return Russian().toString(date, QStringLiteral("d MMMM yyyy")); }

QString DayName(int dayOfWeek) {
  return Capitalised(Russian().standaloneDayName(dayOfWeek, QLocale::ShortFormat));
}

MonthCalendar::MonthCalendar(QWidget* parent) : QWidget(parent), today_([] { return QDate::currentDate(); }) {
  // The static's initialiser runs once, so the factory is installed with the first calendar and
  // not again with later ones.
  static const bool accessibleInstalled = (QAccessible::installFactory(MonthCalendarAccessibleFor), true);
  Q_UNUSED(accessibleInstalled);
  setFocusPolicy(Qt::ClickFocus);
  setAccessibleName(QStringLiteral("Календарь"));
  // The selected date is still null here, so this counts as a move; dateChanged is emitted before
  // anyone can have connected to it.
  setSelectedDate(today_());
}

QDate MonthCalendar::selectedDate() const { return selected_; }

QString MonthCalendar::selectedDateText() const { return DateInWords(selected_); }

void MonthCalendar::setSelectedDate(QDate date) {
  if (!date.isValid()) return;
  const bool moved = date != selected_;
  // These two are written together and nowhere else: the month on show is that of the selected
  // day, which therefore has a cell in the grid.
  selected_ = date;
  shownMonth_ = QDate(date.year(), date.month(), 1);
  setAccessibleDescription(selectedDateText());
  update();
  // Told last, when the dates and the description are already new, since listeners may read them
  // back at once.
  if (moved) {
    tellSelectedCell();
    emit dateChanged();
  }
}

void MonthCalendar::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The calendar's own focus is told after this handler: the day's cell after it, so that it is heard last.
  QMetaObject::invokeMethod(this, &MonthCalendar::tellSelectedCell, Qt::QueuedConnection);
}

// A screen reader follows the focus: on the chosen day's cell it hears that day.
void MonthCalendar::tellSelectedCell() {
  // The call queued by focusInEvent may arrive after the focus has moved on; then there is nothing
  // to tell.
  if (!hasFocus() || !QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  // The child number is the cell's index in the grid. For 11 September 2003 the grid starts on 25
  // August, which makes it 17.
  event.setChild(static_cast<int>(firstShownDate().daysTo(selected_)));
  QAccessible::updateAccessibility(&event);
}

// The function must not be empty, as painting calls it. The selected date stays what it was, even
// if it came from the former clock.
void MonthCalendar::setClock(std::function<QDate()> today) {
  today_ = std::move(today);
  update();
}

// A month that starts on a Monday shows the week before it in the first row, as the original control did.
QDate MonthCalendar::firstShownDate() const {
  // October 2003 starts on a Wednesday, so the grid goes back 2 days to 29 September; September
  // 2003 starts on a Monday, so 0 becomes 7 and the grid starts on 25 August. At most 7 + 31 = 38
  // of the 42 cells are needed, so the whole month fits.
  const int daysBefore = shownMonth_.dayOfWeek() - Qt::Monday;
  return shownMonth_.addDays(-(daysBefore == 0 ? kDaysInWeek : daysBefore));
}

QRect MonthCalendar::dayRect(QDate date) const {
  const qint64 index = firstShownDate().daysTo(date);
  // The empty rectangle for a date outside the grid is also what ends the loop in paintDays.
  if (index < 0 || index >= kWeekRows * kDaysInWeek) return {};
  // Index 17 is row 2, column 3, so its cell starts at x = 8 + 3 * 25 = 83 and y = 43 + 2 * 15 =
  // 73.
  const int row = static_cast<int>(index / kDaysInWeek);
  const int column = static_cast<int>(index % kDaysInWeek);
  return {kGridLeft + column * kColumnWidth, kFirstRowTop + row * kRowHeight, kColumnWidth, kRowHeight};
}

QRect MonthCalendar::titleRect() const { return {kBorder, kBorder, width() - 2 * kBorder, kTitleHeight}; }

QRect MonthCalendar::previousArrowRect() const {
  return {kGridLeft, kBorder + (kTitleHeight - kArrowHeight) / 2, kArrowWidth, kArrowHeight};
}

QRect MonthCalendar::nextArrowRect() const {
  // The right edge lines up with the last day column: 8 + 175 - 18 = 165 is the left one.
  return {kGridLeft + kDaysInWeek * kColumnWidth - kArrowWidth, previousArrowRect().top(), kArrowWidth,
          kArrowHeight};
}

QRect MonthCalendar::todayRect() const {
  // Measured in bold because paintToday draws it in bold; the 4 is the gap it leaves between mark
  // and text. Both take the click.
  const int textWidth = QFontMetrics(Bold(font())).horizontalAdvance(todayText());
  return {kGridLeft, kTodayTop, kTodayMarkWidth + 4 + textWidth, kTodayHeight};
}

QSize MonthCalendar::sizeHint() const { return {191, 154}; }

QString MonthCalendar::todayText() const {
  return QStringLiteral("Сегодня: ") + today_().toString(QStringLiteral("dd.MM.yyyy"));
}

void MonthCalendar::select(QDate date) {
  // Pressing End on the last day of the month, or clicking the selected day, stops here without a
  // repaint.
  if (date.isValid() && date != selected_) setSelectedDate(date);
}

void MonthCalendar::turnMonth(int months) { select(SameDayIn(selected_, shownMonth_.addMonths(months))); }

QDate MonthCalendar::dateAt(QPoint point) const {
  const QRect grid(kGridLeft, kFirstRowTop, kDaysInWeek * kColumnWidth, kWeekRows * kRowHeight);
  // Must come before the divisions, which round toward zero: x = 3, left of the grid, would give
  // (3 - 8) / 25 = 0 and pass for the first column.
  if (!grid.contains(point)) return {};
  const int row = (point.y() - kFirstRowTop) / kRowHeight;
  const int column = (point.x() - kGridLeft) / kColumnWidth;
  return firstShownDate().addDays(row * kDaysInWeek + column);
}

void MonthCalendar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      // A step past either end of the month needs no special case, since setSelectedDate shows the
      // month of the new date.
      select(selected_.addDays(-1));
      break;
    case Qt::Key_Right:
      select(selected_.addDays(1));
      break;
    case Qt::Key_Up:
      select(selected_.addDays(-kDaysInWeek));
      break;
    case Qt::Key_Down:
      select(selected_.addDays(kDaysInWeek));
      break;
    case Qt::Key_PageUp:
      turnMonth(-1);
      break;
    case Qt::Key_PageDown:
      turnMonth(1);
      break;
    case Qt::Key_Home:
      select(shownMonth_);
      break;
    case Qt::Key_End:
      select(shownMonth_.addDays(shownMonth_.daysInMonth() - 1));
      break;
    default:
      // Unknown keys go to the base class, which leaves them to the parent; the return keeps them
      // from being accepted below.
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void MonthCalendar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPoint point = event->position().toPoint();
  if (previousArrowRect().contains(point)) {
    // Kept as a rectangle, which paintTitle compares with both arrows to draw the pressed one
    // sunken until the release.
    pressedArrow_ = previousArrowRect();
    turnMonth(-1);
  } else if (nextArrowRect().contains(point)) {
    pressedArrow_ = nextArrowRect();
    turnMonth(1);
  } else if (todayRect().contains(point)) {
    select(today_());
  } else if (const QDate date = dateAt(point); date.isValid()) {
    select(date);
  }
  update();
}

void MonthCalendar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  // The widget that took the press also gets the release, even outside its bounds, so the arrow
  // comes up wherever the button is let go.
  pressedArrow_ = {};
  update();
  if (rect().contains(event->position().toPoint())) emit clicked();
}

void MonthCalendar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  // Inset by the border, which leaves a frame of one pixel in the window's colour.
  painter.fillRect(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder), palette().base());
  paintTitle(painter);
  paintDayNames(painter);
  paintDays(painter);
  paintToday(painter);
}

// The highlight behind the title and the selected day, deepened where the palette's own is too light for its
// text.
QColor MonthCalendar::markColour() const {
  // The highlight is passed as the ink, so the mark gives way and the text on it keeps its colour.
  return Legible(palette().highlight().color(), palette().highlightedText().color(), kTextContrast);
}

QColor MonthCalendar::todayColour(const QColor& background) const {
  return Legible(kTodayColour, background, kMarkContrast);
}

void MonthCalendar::paintTitle(QPainter& painter) const {
  painter.fillRect(titleRect(), markColour());
  for (const auto& [bounds, arrow] : {std::pair{previousArrowRect(), QStyle::PE_IndicatorArrowLeft},
                                      std::pair{nextArrowRect(), QStyle::PE_IndicatorArrowRight}}) {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = bounds;
    // With no arrow pressed the rectangle is empty and equals neither of the two, so both are
    // raised.
    button.state |= bounds == pressedArrow_ ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);
    button.rect = bounds.adjusted(4, 3, -4, -3);
    style()->drawPrimitive(arrow, &button, &painter, this);
  }
  // The standalone form is the nominative a title needs, "Сентябрь", where DateInWords has
  // "сентября" after the day.
  const QString title = Capitalised(Russian().standaloneMonthName(shownMonth_.month())) + ' ' +
                        QString::number(shownMonth_.year());
  painter.setFont(Bold(font()));
  painter.setPen(palette().highlightedText().color());
  painter.drawText(titleRect(), Qt::AlignCenter, title);
}

void MonthCalendar::paintDayNames(QPainter& painter) const {
  painter.setFont(font());
  painter.setPen(Legible(palette().highlight().color(), palette().base().color(), kTextContrast));
  for (int column = 0; column < kDaysInWeek; ++column) {
    const QString name = DayName(Qt::Monday + column);
    painter.drawText(QRect(kGridLeft + column * kColumnWidth, kDayNamesTop, kColumnWidth, kDayNamesHeight),
                     Qt::AlignCenter, name);
  }
  painter.setPen(palette().mid().color());
  // At 41, in the gap between the day names, which end at 39, and the first row at 43.
  const int line = kFirstRowTop - 2;
  painter.drawLine(kGridLeft, line, kGridLeft + kDaysInWeek * kColumnWidth - 1, line);
}

void MonthCalendar::paintDays(QPainter& painter) const {
  painter.setFont(font());
  // Read once, so that the cells are compared with the same day even if midnight passes meanwhile.
  const QDate today = today_();
  for (QDate date = firstShownDate(); dayRect(date).isValid(); date = date.addDays(1)) {
    const QRect cell = dayRect(date);
    const QColor base = palette().base().color();
    // The month alone tells the neighbours apart, as 42 days are far less than a year.
    QColor ink = date.month() == shownMonth_.month() ? Legible(palette().text().color(), base, kTextContrast)
                                                     : Legible(palette().mid().color(), base, kTextContrast);
    // The fill comes before the number and the frames, which it would otherwise cover.
    if (date == selected_) {
      painter.fillRect(cell.adjusted(1, 0, -1, 0), markColour());
      ink = palette().highlightedText().color();
    }
    painter.setPen(ink);
    painter.drawText(cell, Qt::AlignCenter, QString::number(date.day()));
    if (date == today) {
      // On the selected day the frame lies on the mark and not on the field, so its red is fitted
      // to that colour.
      painter.setPen(todayColour(date == selected_ ? markColour() : base));
      // A one-pixel pen draws one pixel beyond the rectangle at the right and bottom; the extra -1
      // there makes the frame end where the mark does.
      painter.drawRect(cell.adjusted(1, 0, -2, -1));
    }
    if (date == selected_ && hasFocus()) {
      // Dotted in the selected day's own ink, which stands out from its mark in any palette.
      painter.setPen(QPen(palette().highlightedText().color(), 1, Qt::DotLine));
      painter.drawRect(cell.adjusted(2, 1, -3, -2));
    }
  }
}

void MonthCalendar::paintToday(QPainter& painter) const {
  const QRect bounds = todayRect();
  painter.setPen(todayColour(palette().base().color()));
  painter.drawRect(QRect(bounds.left(), bounds.top() + 2, kTodayMarkWidth, bounds.height() - 4));
  painter.setFont(Bold(font()));
  painter.setPen(Legible(palette().text().color(), palette().base().color(), kTextContrast));
  // Starts after the mark and the same gap of 4 that todayRect counts, so the text just fits the
  // rest.
  painter.drawText(bounds.adjusted(kTodayMarkWidth + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   todayText());
}

}  // namespace platform

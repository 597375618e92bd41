/*
 * Drives a month calendar without showing it: clicks and keys are sent straight to the widget, and
 * its drawing is grabbed into an image. The tests find the parts to click or measure through the
 * rectangles the calendar itself reports, then compare the selected date, the count of click
 * signals, the first date of the grid, the drawn contrast and what a screen reader is given.
 * CalendarOn builds the calendar with a fixed clock, so no result depends on the day of the run.
 */
#include "platform/widgets/month_calendar.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

#include <map>

#include "platform/widgets/colour_contrast.h"

namespace {

// A date in the same month as most of the rows but other than their selected 11 September, so that
// today and the selection stay apart.
const QDate kToday(2003, 9, 12);

// The size is set by hand because the widget is never laid out or shown, while the tests click and
// read pixels by position.
std::unique_ptr<platform::MonthCalendar> CalendarOn(QDate date) {
  auto calendar = std::make_unique<platform::MonthCalendar>();
  calendar->setClock([] { return kToday; });
  calendar->resize(191, 154);
  calendar->setSelectedDate(date);
  return calendar;
}

// A dark scheme as qt6ct's "darker" gives it: light text on near-black fields, a
// mid-blue highlight and a mid grey darker than the fields.
QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x42, 0x42, 0x45));
  dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
  dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Text, QColor(0xff, 0xff, 0xff));
  dark.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
  dark.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
  dark.setColor(QPalette::Mid, QColor(0x35, 0x35, 0x35));
  return dark;
}

// The contrast of the strongest pixel of a part with the colour most of the part shows.
double InkContrast(const QImage& image, const QRect& part) {
  // Counts the pixels of each exact colour; the part must lie inside the image.
  std::map<QRgb, int> counts;
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) ++counts[image.pixel(x, y)];
  }
  // The most frequent colour is taken for the background, which holds only while the part has more
  // ground than ink. A part cut too close round its text would break this.
  const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                            return a.second < b.second;
                          })->first;
  // A part of one colour keeps this 1, below any ratio asked for, so a text that is not drawn at
  // all fails too. The strongest pixel counts because smoothed edges of letters are blends weaker
  // than the ink.
  double strongest = 1;
  for (const auto& [pixel, count] : counts) {
    strongest = std::max(strongest, platform::ContrastRatio(QColor(pixel), QColor(background)));
  }
  return strongest;
}

}  // namespace

class MonthCalendarTest : public QObject {
  Q_OBJECT

 private slots:
  void gridStartsOnAMondayOfTheMonthBefore_data() {
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QDate>("first");
    // 1 September 2003 is itself a Monday, yet the grid starts seven days earlier: at least one
    // day of the month before is on show, and at most seven.
    QTest::newRow("a month from a Monday shows the week before") << QDate(2003, 9, 1) << QDate(2003, 8, 25);
    QTest::newRow("a month from a Sunday") << QDate(2002, 12, 1) << QDate(2002, 11, 25);
    QTest::newRow("a month from a Wednesday") << QDate(2003, 10, 1) << QDate(2003, 9, 29);
  }

  void gridStartsOnAMondayOfTheMonthBefore() {
    QFETCH(QDate, month);
    QFETCH(QDate, first);
    // The last day of the month is selected, so the grid must follow from the month and not from
    // the day.
    const auto calendar = CalendarOn(month.addDays(month.daysInMonth() - 1));
    QCOMPARE(calendar->firstShownDate(), first);
    // The same weekday a week later lies straight below, 15 pixels down.
    QCOMPARE(calendar->dayRect(first).topLeft(),
             calendar->dayRect(first.addDays(7)).topLeft() - QPoint(0, 15));
    // Dates just outside the grid have no rectangle. For September 2003 these are 24 August and,
    // 42 days after 25 August, 6 October.
    QVERIFY(calendar->dayRect(first.addDays(-1)).isEmpty());
    QVERIFY(calendar->dayRect(first.addDays(platform::MonthCalendar::kWeekRows * 7)).isEmpty());
  }

  void clicksSelectAndRaiseOneClickEach_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("date");
    // The number after "day" counts from 1 September 2003, so "day 0" is 31 August. It fits only
    // rows whose grid is that of September 2003.
    QTest::newRow("a day of the month") << "day 15" << QDate(2003, 9, 11) << QDate(2003, 9, 15);
    QTest::newRow("the selected day") << "day 11" << QDate(2003, 9, 11) << QDate(2003, 9, 11);
    QTest::newRow("a grey day of the month before turns to it")
        << "day 0" << QDate(2003, 9, 11) << QDate(2003, 8, 31);
    QTest::newRow("the title changes nothing") << "title" << QDate(2003, 9, 11) << QDate(2003, 9, 11);
    // 31 January has no like in February, so the day is cut to the month's last, the 28th.
    QTest::newRow("next arrow keeps the day") << "next" << QDate(2003, 1, 31) << QDate(2003, 2, 28);
    QTest::newRow("previous arrow across the year")
        << "previous" << QDate(2003, 1, 11) << QDate(2002, 12, 11);
    QTest::newRow("the today mark selects today") << "today" << QDate(1999, 2, 1) << kToday;
    QTest::newRow("the today mark on today") << "today" << kToday << kToday;
  }

  void clicksSelectAndRaiseOneClickEach() {
    QFETCH(QString, part);
    QFETCH(QDate, start);
    QFETCH(QDate, date);
    const auto calendar = CalendarOn(start);
    // mid(4) drops "day " and leaves the number: "day 15" gives 1 September plus 14 days.
    const QRect bounds = part == "title"      ? calendar->titleRect()
                         : part == "next"     ? calendar->nextArrowRect()
                         : part == "previous" ? calendar->previousArrowRect()
                         : part == "today"
                             ? calendar->todayRect()
                             : calendar->dayRect(QDate(2003, 9, 1).addDays(part.mid(4).toInt() - 1));
    // Set up after CalendarOn has selected the start date, so it counts only what the mouse click
    // raises.
    QSignalSpy clicks(calendar.get(), &platform::MonthCalendar::clicked);
    QTest::mouseClick(calendar.get(), Qt::LeftButton, {}, bounds.center());
    QCOMPARE(calendar->selectedDate(), date);
    QCOMPARE(clicks.count(), 1);
    // The grid begins one to seven days before the month, so its eighth day is in the month on
    // show. After the click on 31 August the grid starts on 28 July, and 4 August shows that the
    // page has turned.
    QCOMPARE(calendar->firstShownDate().addDays(7).month(), date.month());
  }

  void onlyALeftClickReleasedInsideCounts() {
    const auto calendar = CalendarOn(QDate(2003, 9, 11));
    QSignalSpy clicks(calendar.get(), &platform::MonthCalendar::clicked);
    QTest::mouseClick(calendar.get(), Qt::RightButton, {}, calendar->dayRect(QDate(2003, 9, 15)).center());
    QCOMPARE(calendar->selectedDate(), QDate(2003, 9, 11));
    QTest::mousePress(calendar.get(), Qt::LeftButton, {}, calendar->dayRect(QDate(2003, 9, 15)).center());
    // The point lies outside the widget. The date has moved to the 15th all the same, but no click
    // is raised: selecting and clicking are separate results of the mouse.
    QTest::mouseRelease(calendar.get(), Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(calendar->selectedDate(), QDate(2003, 9, 15));
    QCOMPARE(clicks.count(), 0);
  }

  void keysMoveTheDateWithoutAClick_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("date");
    QTest::newRow("Right") << int(Qt::Key_Right) << QDate(2003, 10, 1);
    QTest::newRow("Left") << int(Qt::Key_Left) << QDate(2003, 9, 29);
    QTest::newRow("Down") << int(Qt::Key_Down) << QDate(2003, 10, 7);
    QTest::newRow("Up") << int(Qt::Key_Up) << QDate(2003, 9, 23);
    // 30 September goes to 30 October and not to the 31st: the day's number is kept, not its place
    // at the end of the month.
    QTest::newRow("PageDown keeps the day in a shorter month")
        << int(Qt::Key_PageDown) << QDate(2003, 10, 30);
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << QDate(2003, 8, 30);
    QTest::newRow("Home") << int(Qt::Key_Home) << QDate(2003, 9, 1);
    QTest::newRow("End") << int(Qt::Key_End) << QDate(2003, 9, 30);
  }

  void keysMoveTheDateWithoutAClick() {
    QFETCH(int, key);
    QFETCH(QDate, date);
    // Starting from the month's last day makes Right and Down cross into October, while End must
    // stay where it is.
    const auto calendar = CalendarOn(QDate(2003, 9, 30));
    QSignalSpy clicks(calendar.get(), &platform::MonthCalendar::clicked);
    QTest::keyClick(calendar.get(), Qt::Key(key));
    QCOMPARE(calendar->selectedDate(), date);
    QCOMPARE(clicks.count(), 0);
  }

  void everyTextIsLegible_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("part");
    QTest::addColumn<double>("ratio");
    // The default palette and the dark one go through the same parts, so a colour fixed for one
    // scheme shows up as a failure in the other.
    const std::pair<const char*, QPalette> palettes[] = {{"light", QPalette()}, {"dark", DarkPalette()}};
    for (const auto& [name, palette] : palettes) {
      QTest::addRow("%s: the title", name) << palette << "title" << 4.5;
      QTest::addRow("%s: the day names", name) << palette << "names" << 4.5;
      QTest::addRow("%s: a day", name) << palette << "day" << 4.5;
      QTest::addRow("%s: the selected day", name) << palette << "selected" << 4.5;
      QTest::addRow("%s: a greyed day of the month before", name) << palette << "greyed" << 4.5;
      QTest::addRow("%s: the today text", name) << palette << "today" << 4.5;
      // 3:1 is WCAG's least contrast for graphics, 4.5:1 that for text of normal size.
      QTest::addRow("%s: the today mark's red frame", name) << palette << "todayMark" << 3.0;
    }
  }

  // Measured on the drawn pixels, as a user sees them.
  void everyTextIsLegible() {
    QFETCH(QPalette, palette);
    QFETCH(QString, part);
    QFETCH(double, ratio);
    const auto calendar = CalendarOn(QDate(2003, 9, 11));
    // Set on a finished calendar, so colours worked out once at construction would not pass the
    // dark rows.
    calendar->setPalette(palette);
    const QImage image = calendar->grab().toImage();
    // 25 August 2003 is the grid's first cell, so its left edge is that of the names' row: seven
    // columns of 25 pixels.
    const QRect names(calendar->dayRect(QDate(2003, 8, 25)).left(), 26, 7 * 25, 14);
    // Each part is cut so that a neighbour's stronger ink is not measured as its own: the today
    // mark is read from the first 20 pixels and the today text from 24 on. 10 September is a plain
    // day, neither selected nor today, and 28 August belongs to the month before.
    const QRect bounds = part == "title"       ? calendar->titleRect().adjusted(30, 0, -30, 0)
                         : part == "names"     ? names
                         : part == "day"       ? calendar->dayRect(QDate(2003, 9, 10))
                         : part == "selected"  ? calendar->dayRect(QDate(2003, 9, 11)).adjusted(1, 0, -1, 0)
                         : part == "greyed"    ? calendar->dayRect(QDate(2003, 8, 28))
                         : part == "todayMark" ? QRect(calendar->todayRect().topLeft(),
                                                       QSize(20, calendar->todayRect().height()))
                                               : calendar->todayRect().adjusted(24, 0, 0, 0);
    const double contrast = InkContrast(image, bounds);
    QVERIFY2(contrast >= ratio, qPrintable(QString("%1:1").arg(contrast, 0, 'f', 2)));
  }

  void namesItselfAndTheSelectedDate() {
    const auto calendar = CalendarOn(QDate(2003, 9, 11));
    QCOMPARE(calendar->accessibleName(), QString("Календарь"));
    QCOMPARE(calendar->accessibleDescription(), QString("11 сентября 2003"));
  }

  // A table of the six weeks on show, each day a cell named by its date, the chosen one selected.
  void isATableOfDays() {
    const auto calendar = CalendarOn(QDate(2003, 9, 11));
    // Qt owns the interfaces it hands out, so none is deleted here.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(calendar.get());
    QCOMPARE(face->role(), QAccessible::Table);
    QAccessibleTableInterface* table = face->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 7);
    QCOMPARE(face->childCount(), 42);
    QCOMPARE(table->columnDescription(0), QString("Пн"));
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString("25 августа 2003"));
    // Row 2, column 3 is 2 * 7 + 3 = 17 days after 25 August: 11 September. The child index below
    // is the same 17.
    QAccessibleInterface* chosen = table->cellAt(2, 3);
    QCOMPARE(chosen->text(QAccessible::Name), QString("11 сентября 2003"));
    QCOMPARE(chosen->role(), QAccessible::Cell);
    QVERIFY(chosen->state().selected);
    // Compared as pointers: asking for a cell again must give the same interface object, not a new
    // one for each call.
    QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>{chosen});
    QCOMPARE(face->indexOfChild(chosen), 17);
    QCOMPARE(chosen->parent(), face);
    // The grid now starts on 29 September, and the new date is its cell 19. The interface held
    // from before stays at place 17, now 16 October, and so is no longer selected: a cell stands
    // for a place in the grid, not for a date.
    calendar->setSelectedDate(QDate(2003, 10, 18));
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString("29 сентября 2003"));
    QVERIFY(!chosen->state().selected);
  }
};

QTEST_MAIN(MonthCalendarTest)
#include "month_calendar_test.moc"

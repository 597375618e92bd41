#include "platform/widgets/month_calendar.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QDate kToday(2003, 9, 12);

std::unique_ptr<platform::MonthCalendar> CalendarOn(QDate date) {
  auto calendar = std::make_unique<platform::MonthCalendar>();
  calendar->setClock([] { return kToday; });
  calendar->resize(191, 154);
  calendar->setSelectedDate(date);
  return calendar;
}

}  // namespace

class MonthCalendarTest : public QObject {
  Q_OBJECT

 private slots:
  void gridStartsOnAMondayOfTheMonthBefore_data() {
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QDate>("first");
    QTest::newRow("a month from a Monday shows the week before") << QDate(2003, 9, 1) << QDate(2003, 8, 25);
    QTest::newRow("a month from a Sunday") << QDate(2002, 12, 1) << QDate(2002, 11, 25);
    QTest::newRow("a month from a Wednesday") << QDate(2003, 10, 1) << QDate(2003, 9, 29);
  }

  void gridStartsOnAMondayOfTheMonthBefore() {
    QFETCH(QDate, month);
    QFETCH(QDate, first);
    const auto calendar = CalendarOn(month.addDays(month.daysInMonth() - 1));
    QCOMPARE(calendar->firstShownDate(), first);
    QCOMPARE(calendar->dayRect(first).topLeft(),
             calendar->dayRect(first.addDays(7)).topLeft() - QPoint(0, 15));
    QVERIFY(calendar->dayRect(first.addDays(-1)).isEmpty());
    QVERIFY(calendar->dayRect(first.addDays(platform::MonthCalendar::kWeekRows * 7)).isEmpty());
  }

  void clicksSelectAndRaiseOneClickEach_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("date");
    QTest::newRow("a day of the month") << "day 15" << QDate(2003, 9, 11) << QDate(2003, 9, 15);
    QTest::newRow("the selected day") << "day 11" << QDate(2003, 9, 11) << QDate(2003, 9, 11);
    QTest::newRow("a grey day of the month before turns to it")
        << "day 0" << QDate(2003, 9, 11) << QDate(2003, 8, 31);
    QTest::newRow("the title changes nothing") << "title" << QDate(2003, 9, 11) << QDate(2003, 9, 11);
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
    const QRect bounds = part == "title"      ? calendar->titleRect()
                         : part == "next"     ? calendar->nextArrowRect()
                         : part == "previous" ? calendar->previousArrowRect()
                         : part == "today"
                             ? calendar->todayRect()
                             : calendar->dayRect(QDate(2003, 9, 1).addDays(part.mid(4).toInt() - 1));
    QSignalSpy clicks(calendar.get(), &platform::MonthCalendar::clicked);
    QTest::mouseClick(calendar.get(), Qt::LeftButton, {}, bounds.center());
    QCOMPARE(calendar->selectedDate(), date);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(calendar->firstShownDate().addDays(7).month(), date.month());
  }

  void onlyALeftClickReleasedInsideCounts() {
    const auto calendar = CalendarOn(QDate(2003, 9, 11));
    QSignalSpy clicks(calendar.get(), &platform::MonthCalendar::clicked);
    QTest::mouseClick(calendar.get(), Qt::RightButton, {}, calendar->dayRect(QDate(2003, 9, 15)).center());
    QCOMPARE(calendar->selectedDate(), QDate(2003, 9, 11));
    QTest::mousePress(calendar.get(), Qt::LeftButton, {}, calendar->dayRect(QDate(2003, 9, 15)).center());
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
    QTest::newRow("PageDown keeps the day in a shorter month")
        << int(Qt::Key_PageDown) << QDate(2003, 10, 30);
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << QDate(2003, 8, 30);
    QTest::newRow("Home") << int(Qt::Key_Home) << QDate(2003, 9, 1);
    QTest::newRow("End") << int(Qt::Key_End) << QDate(2003, 9, 30);
  }

  void keysMoveTheDateWithoutAClick() {
    QFETCH(int, key);
    QFETCH(QDate, date);
    const auto calendar = CalendarOn(QDate(2003, 9, 30));
    QSignalSpy clicks(calendar.get(), &platform::MonthCalendar::clicked);
    QTest::keyClick(calendar.get(), Qt::Key(key));
    QCOMPARE(calendar->selectedDate(), date);
    QCOMPARE(clicks.count(), 0);
  }

  void namesItselfAndTheSelectedDate() {
    const auto calendar = CalendarOn(QDate(2003, 9, 11));
    QCOMPARE(calendar->accessibleName(), QString("Календарь"));
    QCOMPARE(calendar->accessibleDescription(), QString("11 сентября 2003"));
  }
};

QTEST_MAIN(MonthCalendarTest)
#include "month_calendar_test.moc"

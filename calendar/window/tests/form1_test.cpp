/*
 * Drives a real TForm1 through Qt Test with clicks, key presses and direct field edits, and
 * compares the two result labels with fixed texts. Qt Test builds a new form in init() for each
 * function and data row, so a case starts from the initial date and place and leaves nothing to
 * the next. Most cases show and activate the window, blank the labels, act on one control found by
 * its object name, and read the labels again. Blanking has to come after showing, because showing
 * fills the labels itself. The cases that use the keyboard focus need a display on which a window
 * can become active.
 */
#include "calendar/window/form1.h"

#include <memory>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include "platform/widgets/combo_box.h"
#include "platform/widgets/month_calendar.h"
#include "platform/widgets/spin_edit.h"
#include "testing/shown_text.h"

namespace ombrin {
namespace {

// The comparisons are exact, spacing included: one space before the dash here, three in the sunset
// line. Several rows expect these same texts after an action that recomputes without changing the
// result.
const QString kInitialSunrise = "Восход - 07 час. 29 мин.";
const QString kInitialSunset = "Заход   - 03 час. 13 мин.";

// The control of the form that holds the focus, itself or through one of its parts.
QString FocusedControl(const QWidget& form) {
  // The focus often sits on an inner part of a control, such as the line edit of a spin field, so
  // the walk climbs until it meets a direct child of the form. That child carries the object name
  // the tests know.
  for (QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
    if (widget->parentWidget() == &form) return widget->objectName();
  }
  // Reached when nothing has the focus, when the form itself has it, or when it lies in another
  // window; the empty name then fails the comparison in the caller.
  return {};
}

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function and again before each row of its data, so rows don't see one
  // another's edits.
  void init();
  // Runs after a failed test as well, so a changed default locale doesn't leak into the next one.
  void cleanup();

  // Qt Test pairs a slot with its rows by the _data suffix; renaming one of the two without the
  // other leaves the test without its table.
  void startsWithTheLinesOfTheInitialDate_data();
  void startsWithTheLinesOfTheInitialDate();
  void linesStayEmptyUntilTheWindowIsShown();
  void showingWithoutActivationFillsTheLinesOnce();
  void placesEachControl_data();
  void placesEachControl();
  void hasAFixedWindowWithACloseButtonOnly();
  void showsSeptember2003FromMonday();
  void tabsThroughTheFieldsInOrder();
  void recomputesOnAClickInTheCalendar_data();
  void recomputesOnAClickInTheCalendar();
  void nextMonthFromTheLastDayTakesTheLastDayOfTheShorterMonth();
  void everyDayOfASixRowMonthCanBeSeenAndClicked_data();
  void everyDayOfASixRowMonthCanBeSeenAndClicked();
  void recomputesOnEachFieldChange_data();
  void recomputesOnEachFieldChange();
  void choosingSouthWithTheArrowKeyRecomputes();
  void choosingTheShownItemAgainRecomputes();
  void typedLowerCaseSStaysAndMeansNorth();
  void keyboardDateChangeRecomputes_data();
  void keyboardDateChangeRecomputes();
  void keysAfterAClickShowTheirOwnDatesLines();
  void comingBackToTheWindowDoesNotRecompute();
  void everyFieldShowsItsWidestText_data();
  void everyFieldShowsItsWidestText();
  void everyFieldHasItsOwnAccessibleName();

 private:
  // The lookup matches both object name and class, and gives null when either differs. Most
  // callers dereference the result at once, so a renamed control shows up as a crash rather than
  // as a failed comparison.
  template <class T>
  T* control(const char* name) const {
    return form_->findChild<T*>(name);
  }
  void showAndActivate();
  void clearLines();
  void compareLines(const QString& sunrise, const QString& sunset);

  // The form has no parent widget, so this pointer is its owner.
  std::unique_ptr<TForm1> form_;
  // The default locale belongs to the whole process, which is why it is kept here and put back
  // after the test.
  QLocale savedLocale_;
};

void Form1Test::init() {
  // A default-constructed QLocale is a copy of the current default. It is taken before the test
  // body can replace that default.
  savedLocale_ = QLocale();
  form_ = std::make_unique<TForm1>();
}

void Form1Test::cleanup() {
  // The form goes first, so that it is not alive while the default locale changes back.
  form_.reset();
  QLocale::setDefault(savedLocale_);
}

// A failing QVERIFY returns from this helper alone. The calling test is marked as failed but
// carries on with its next line, so later failures in the same test may just follow from a window
// that did not become active.
void Form1Test::showAndActivate() {
  form_->show();
  form_->activateWindow();
  // Activation arrives through the window system some time after the request. Until then
  // QApplication::focusWidget() can be null, and the tests that send keys to it would have no
  // target.
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Blank lines make a run of the handler visible even when it computes the same lines.
void Form1Test::clearLines() {
  control<QLabel>("StaticText1")->clear();
  control<QLabel>("StaticText2")->clear();
}

// Exact comparison of both labels. If the sunrise differs, the sunset is not compared, so a
// failure report may tell half of the story.
void Form1Test::compareLines(const QString& sunrise, const QString& sunset) {
  QCOMPARE(control<QLabel>("StaticText1")->text(), sunrise);
  QCOMPARE(control<QLabel>("StaticText2")->text(), sunset);
}

// The rows differ in how they write a date, yet expect one result. In US order 11 September puts
// the month first, and code reading the day first would take it for 9 November and give other
// lines.
void Form1Test::startsWithTheLinesOfTheInitialDate_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::newRow("C") << QLocale::c();
  QTest::newRow("Russian, day first with dots") << QLocale(QLocale::Russian, QLocale::Russia);
  QTest::newRow("US English, month first without leading zeros")
      << QLocale(QLocale::English, QLocale::UnitedStates);
  QTest::newRow("Chinese, year first") << QLocale(QLocale::Chinese, QLocale::China);
}

// The regional date format once decided what was read; the calendar's own date does not depend on it.
void Form1Test::startsWithTheLinesOfTheInitialDate() {
  QFETCH(QLocale, locale);
  QLocale::setDefault(locale);
  // The form made by init() was built under the old default locale. It is replaced here so that
  // construction, and not just showing, happens under the locale of the row.
  form_ = std::make_unique<TForm1>();
  showAndActivate();
  compareLines(kInitialSunrise, kInitialSunset);
}

void Form1Test::linesStayEmptyUntilTheWindowIsShown() {
  // Nothing has been shown yet, so this pins that the constructor leaves the labels blank and that
  // the first fill belongs to showing.
  compareLines("", "");
  showAndActivate();
  compareLines(kInitialSunrise, kInitialSunset);
}

// As under a compositor that does not activate a new window; the activation that may follow computes nothing.
void Form1Test::showingWithoutActivationFillsTheLinesOnce() {
  form_->show();
  // Before any event of the window system, the activation's among them.
  compareLines(kInitialSunrise, kInitialSunset);
  // Blanked so that a second fill, caused by the activation below, could not hide behind identical
  // texts.
  clearLines();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  compareLines("", "");
}

// Bounds are x, y, width and height inside the form. Neighbours in a row share one pixel column:
// SpinEdit1 covers x 72 to 112 and SpinEdit3 starts at 112, so their borders coincide. Moving one
// field by a pixel would double or break that border.
void Form1Test::placesEachControl_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("bounds");
  QTest::addColumn<int>("pixelSize");
  QTest::addColumn<bool>("bold");
  QTest::newRow("StaticText1") << "StaticText1" << QRect(8, 8, 177, 21) << 13 << false;
  QTest::newRow("StaticText2") << "StaticText2" << QRect(8, 32, 177, 21) << 13 << false;
  QTest::newRow("Calendar1") << "Calendar1" << QRect(0, 56, 191, 154) << 11 << false;
  QTest::newRow("Label1") << "Label1" << QRect(8, 220, 57, 16) << 13 << true;
  QTest::newRow("Label2") << "Label2" << QRect(8, 244, 62, 16) << 13 << true;
  QTest::newRow("SpinEdit1") << "SpinEdit1" << QRect(72, 216, 41, 22) << 11 << false;
  QTest::newRow("SpinEdit3") << "SpinEdit3" << QRect(112, 216, 41, 22) << 11 << false;
  QTest::newRow("ComboBox1") << "ComboBox1" << QRect(152, 216, 41, 21) << 11 << false;
  QTest::newRow("SpinEdit2") << "SpinEdit2" << QRect(72, 240, 41, 22) << 11 << false;
  QTest::newRow("SpinEdit4") << "SpinEdit4" << QRect(112, 240, 41, 22) << 11 << false;
  QTest::newRow("ComboBox2") << "ComboBox2" << QRect(152, 240, 41, 21) << 11 << false;
}

void Form1Test::placesEachControl() {
  QFETCH(QString, name);
  QFETCH(QRect, bounds);
  QFETCH(int, pixelSize);
  QFETCH(bool, bold);
  // Looked up as a plain QWidget, since the rows mix labels, spin fields, combo boxes and the
  // calendar. The local name hides the control() helper inside this function.
  const auto* control = form_->findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  // geometry() is relative to the parent, so the expected bounds make sense only for direct
  // children of the form. FocusedControl() relies on the same nesting.
  QCOMPARE(control->parentWidget(), form_.get());
  QCOMPARE(control->geometry(), bounds);
  // QFont reports the family that was asked for, not the one the system found, so this holds even
  // where the font is not installed.
  QCOMPARE(control->font().family(), QString("Liberation Sans"));
  // pixelSize() is -1 for a font set in points, so this also pins that the size was given in
  // pixels and doesn't vary with the screen's resolution.
  QCOMPARE(control->font().pixelSize(), pixelSize);
  QCOMPARE(control->font().bold(), bold);
}

void Form1Test::hasAFixedWindowWithACloseButtonOnly() {
  QCOMPARE(form_->windowTitle(), QString("Немного о солнышке"));
  // Checked before the window is shown, while no window manager has had a chance to move it.
  QCOMPARE(form_->pos(), QPoint(192, 114));
  QCOMPARE(form_->size(), QSize(192, 267));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  QCOMPARE(form_->minimumSize(), QSize(192, 267));
  QCOMPARE(form_->maximumSize(), QSize(192, 267));
  const Qt::WindowFlags flags = form_->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QCOMPARE(control<QLabel>("Label1")->text(), QString("Широта"));
  QCOMPARE(control<QLabel>("Label2")->text(), QString("Долгота"));
}

void Form1Test::showsSeptember2003FromMonday() {
  QCOMPARE(control<platform::MonthCalendar>("Calendar1")->selectedDate(), QDate(2003, 9, 11));
  // 1 September 2003 is a Monday, yet the grid opens on 25 August: a month that starts on the
  // first weekday gets a full leading week of the month before. Its 29th and 30th therefore land
  // in the sixth row.
  QCOMPARE(control<platform::MonthCalendar>("Calendar1")->firstShownDate(), QDate(2003, 8, 25));
  QCOMPARE(control<platform::ComboBox>("ComboBox1")->currentText(), QString("N"));
  QCOMPARE(control<platform::ComboBox>("ComboBox2")->currentText(), QString("E"));
  QCOMPARE(control<platform::ComboBox>("ComboBox1")->count(), 2);
  // The west letter comes first in the longitude list although the east one is shown at the start,
  // so the shown item is not the first here, unlike in the latitude list.
  QCOMPARE(control<platform::ComboBox>("ComboBox2")->itemText(0), QString("W"));
}

// The order runs by kind of field, not along the rows on screen: both degrees, both minutes, both
// hemispheres, then the calendar. The seventh Tab closes the circle at the first field.
void Form1Test::tabsThroughTheFieldsInOrder() {
  showAndActivate();
  QCOMPARE(FocusedControl(*form_), QString("SpinEdit1"));
  for (const char* next :
       {"SpinEdit2", "SpinEdit3", "SpinEdit4", "ComboBox1", "ComboBox2", "Calendar1", "SpinEdit1"}) {
    // The key goes to whatever part holds the focus at that moment, because the widget with the
    // focus may lie inside the control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusedControl(*form_), QString(next));
  }
}

// Neighbouring days differ by about four minutes, 07:29 on the 11th and 07:33 on the 12th, so a
// date wrong by one day fails the comparison. The rows for the selected day and the title keep the
// date and still expect the lines to be filled again.
void Form1Test::recomputesOnAClickInTheCalendar_data() {
  QTest::addColumn<QString>("target");  // a day of the month shown, or a part of the calendar
  QTest::addColumn<QDate>("date");
  QTest::addColumn<QString>("sunrise");
  QTest::addColumn<QString>("sunset");
  QTest::newRow("another day") << "15" << QDate(2003, 9, 15) << "Восход - 07 час. 46 мин."
                               << "Заход   - 03 час. 30 мин.";
  QTest::newRow("the selected day again") << "11" << QDate(2003, 9, 11) << kInitialSunrise << kInitialSunset;
  QTest::newRow("the title") << "title" << QDate(2003, 9, 11) << kInitialSunrise << kInitialSunset;
  QTest::newRow("next month arrow") << "next" << QDate(2003, 10, 11) << "Восход - 09 час. 38 мин."
                                    << "Заход   - 05 час. 22 мин.";
  QTest::newRow("previous month arrow") << "previous" << QDate(2003, 8, 11) << "Восход - 05 час. 09 мин."
                                        << "Заход   - 00 час. 53 мин.";
  QTest::newRow("the today mark") << "today" << QDate(2003, 9, 12) << "Восход - 07 час. 33 мин."
                                  << "Заход   - 03 час. 17 мин.";
}

void Form1Test::recomputesOnAClickInTheCalendar() {
  QFETCH(QString, target);
  QFETCH(QDate, date);
  QFETCH(QString, sunrise);
  QFETCH(QString, sunset);
  platform::MonthCalendar& calendar = *control<platform::MonthCalendar>("Calendar1");
  // The today mark would otherwise select the date of the test run, and the expected lines of its
  // row are those of 12 September 2003.
  calendar.setClock([] { return QDate(2003, 9, 12); });
  showAndActivate();
  clearLines();
  // A target that names no part of the calendar is read as a day number: "15" becomes the cell of
  // 15 September. The rectangles are in the calendar's own coordinates, as mouseClick expects.
  const QRect bounds = target == "title"      ? calendar.titleRect()
                       : target == "next"     ? calendar.nextArrowRect()
                       : target == "previous" ? calendar.previousArrowRect()
                       : target == "today"    ? calendar.todayRect()
                                              : calendar.dayRect(QDate(2003, 9, target.toInt()));
  QTest::mouseClick(&calendar, Qt::LeftButton, {}, bounds.center());
  QCOMPARE(calendar.selectedDate(), date);
  compareLines(sunrise, sunset);
}

void Form1Test::nextMonthFromTheLastDayTakesTheLastDayOfTheShorterMonth() {
  control<platform::MonthCalendar>("Calendar1")->setSelectedDate(QDate(2003, 8, 31));
  showAndActivate();
  QTest::mouseClick(control<platform::MonthCalendar>("Calendar1"), Qt::LeftButton, {},
                    control<platform::MonthCalendar>("Calendar1")->nextArrowRect().center());
  // September has no 31st, so the step from 31 August stops at the 30th instead of running over
  // into 1 October.
  QCOMPARE(control<platform::MonthCalendar>("Calendar1")->selectedDate(), QDate(2003, 9, 30));
  compareLines("Восход - 08 час. 50 мин.", "Заход   - 04 час. 34 мин.");
}

// With weeks from Monday, March 2003 begins on a Saturday and its 31st stands alone in the sixth
// row; December 2002 begins on a Sunday and needs that row for the 30th and 31st. February 2003
// ends in the fifth row.
void Form1Test::everyDayOfASixRowMonthCanBeSeenAndClicked_data() {
  QTest::addColumn<QDate>("month");
  QTest::newRow("September 2003 starts on a Monday") << QDate(2003, 9, 1);
  QTest::newRow("March 2003 ends in the sixth row") << QDate(2003, 3, 1);
  QTest::newRow("December 2002, 31 days from a Sunday") << QDate(2002, 12, 1);
  QTest::newRow("February 2016, leap, from a Monday") << QDate(2016, 2, 1);
  QTest::newRow("February 2003, common") << QDate(2003, 2, 1);
}

void Form1Test::everyDayOfASixRowMonthCanBeSeenAndClicked() {
  QFETCH(QDate, month);
  platform::MonthCalendar& calendar = *control<platform::MonthCalendar>("Calendar1");
  calendar.setSelectedDate(month);
  showAndActivate();
  // Inside the control and the window, between the day names and the today mark.
  const QRect visible = calendar.rect() & QRect(calendar.mapFrom(form_.get(), QPoint(0, 0)), form_->size());
  // Created after the month was set, so it counts nothing but what the clicks in the loop cause.
  QSignalSpy clicks(&calendar, &platform::MonthCalendar::clicked);
  for (QDate day = month; day.month() == month.month(); day = day.addDays(1)) {
    const QRect cell = calendar.dayRect(day);
    // The second argument asks for a cell strictly inside, so one that touches the edge of the
    // visible area fails too.
    QVERIFY2(visible.contains(cell, true), qPrintable(day.toString(Qt::ISODate)));
    QVERIFY(cell.top() > calendar.titleRect().bottom() && cell.bottom() < calendar.todayRect().top());
    // Needed on each pass: the first click falls on the day already selected, and later ones would
    // find the text of the day before.
    clearLines();
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, cell.center());
    QCOMPARE(calendar.selectedDate(), day);
    QVERIFY(!control<QLabel>("StaticText1")->text().isEmpty());
  }
  // One signal for each day clicked, 29 for February 2016, so a click that is reported twice or
  // not at all is noticed.
  QCOMPARE(clicks.count(), month.daysInMonth());
}

// A change of latitude moves both lines the same way, while longitude moves them apart by four
// minutes a degree. From 32 to 37 degrees east is 5 times 4, so sunrise goes from 07:29 to 07:49
// and sunset from 03:13 to 02:53. West turns the sign of 32, and the two times change places.
void Form1Test::recomputesOnEachFieldChange_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("sunrise");
  QTest::addColumn<QString>("sunset");
  QTest::newRow("latitude degrees") << "SpinEdit1"
                                    << "60"
                                    << "Восход - 07 час. 42 мин."
                                    << "Заход   - 03 час. 26 мин.";
  QTest::newRow("latitude degrees not a number reads 0") << "SpinEdit1"
                                                         << "-"
                                                         << "Восход - 08 час. 07 мин."
                                                         << "Заход   - 03 час. 52 мин.";
  QTest::newRow("longitude degrees") << "SpinEdit2"
                                     << "37"
                                     << "Восход - 07 час. 49 мин."
                                     << "Заход   - 02 час. 53 мин.";
  // The typed 400 is used as it is. It lies 368 degrees beyond 32, or 1472 minutes: sunrise
  // becomes 07:29 plus 24:32, which is 32:01 with no wrap at 24 hours. Sunset falls below zero by
  // more than 21 hours and is expected without a minus sign.
  QTest::newRow("longitude degrees typed beyond the range") << "SpinEdit2"
                                                            << "400"
                                                            << "Восход - 32 час. 01 мин."
                                                            << "Заход   - 21 час. 18 мин.";
  QTest::newRow("latitude minutes") << "SpinEdit3"
                                    << "30"
                                    << "Восход - 07 час. 28 мин."
                                    << "Заход   - 03 час. 12 мин.";
  // Half a degree is two minutes of time, so sunrise moves to 07:31 and sunset to 03:11.
  QTest::newRow("longitude minutes") << "SpinEdit4"
                                     << "30"
                                     << "Восход - 07 час. 31 мин."
                                     << "Заход   - 03 час. 11 мин.";
  QTest::newRow("latitude hemisphere south") << "ComboBox1"
                                             << "S"
                                             << "Восход - 08 час. 46 мин."
                                             << "Заход   - 04 час. 30 мин.";
  QTest::newRow("longitude hemisphere west") << "ComboBox2"
                                             << "W"
                                             << "Восход - 03 час. 13 мин."
                                             << "Заход   - 07 час. 29 мин.";
  // The letter's case counts: a small letter does not select west, so the initial lines come back.
  QTest::newRow("lower-case w is east") << "ComboBox2"
                                        << "w" << kInitialSunrise << kInitialSunset;
}

void Form1Test::recomputesOnEachFieldChange() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  QFETCH(QString, sunrise);
  QFETCH(QString, sunset);
  showAndActivate();
  clearLines();
  // The class of the control decides how the text is entered. A name that is not a spin field
  // gives null here and is then looked for among the combo boxes.
  if (auto* spin = form_->findChild<platform::SpinEdit*>(name)) {
    spin->setText(text);
  } else {
    auto* combo = form_->findChild<QComboBox*>(name);
    QVERIFY(combo != nullptr);
    combo->setEditText(text);
  }
  compareLines(sunrise, sunset);
}

void Form1Test::choosingSouthWithTheArrowKeyRecomputes() {
  showAndActivate();
  QTest::keyClick(control<platform::ComboBox>("ComboBox1"), Qt::Key_Down);
  QCOMPARE(control<platform::ComboBox>("ComboBox1")->currentText(), QString("S"));
  // No blanking is needed before this, since the lines for the south differ from the initial ones
  // by 77 minutes.
  compareLines("Восход - 08 час. 46 мин.", "Заход   - 04 час. 30 мин.");
}

// A day clicked, the next one taken with the keyboard, then "N" chosen again.
void Form1Test::choosingTheShownItemAgainRecomputes() {
  showAndActivate();
  platform::MonthCalendar& calendar = *control<platform::MonthCalendar>("Calendar1");
  QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.dayRect(QDate(2003, 9, 15)).center());
  QTest::keyClick(&calendar, Qt::Key_Right);
  QCOMPARE(calendar.selectedDate(), QDate(2003, 9, 16));
  compareLines("Восход - 07 час. 50 мин.", "Заход   - 03 час. 34 мин.");
  clearLines();
  // The popup is opened and confirmed with its current item, so the shown text stays "N". A signal
  // sent on changed text would stay silent; the recalculation has to follow from the choice
  // itself.
  control<platform::ComboBox>("ComboBox1")->showPopup();
  QAbstractItemView* list = control<platform::ComboBox>("ComboBox1")->view();
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(control<platform::ComboBox>("ComboBox1")->currentText(), QString("N"));
  // Still the lines of the 16th, the day reached by key, and not those of the 15th that was
  // clicked.
  compareLines("Восход - 07 час. 50 мин.", "Заход   - 03 час. 34 мин.");
}

void Form1Test::typedLowerCaseSStaysAndMeansNorth() {
  showAndActivate();
  // Going to the south first makes the end visible: the initial lines can return only if the typed
  // letter is read as north.
  control<platform::ComboBox>("ComboBox1")->setEditText("S");
  control<platform::ComboBox>("ComboBox1")->setFocus();
  // With the old letter selected, the typed one replaces it instead of being added to it.
  control<platform::ComboBox>("ComboBox1")->lineEdit()->selectAll();
  QTest::keyClicks(control<platform::ComboBox>("ComboBox1")->lineEdit(), "s");
  QTest::keyClick(control<platform::ComboBox>("ComboBox1")->lineEdit(), Qt::Key_Return);
  QCOMPARE(control<platform::ComboBox>("ComboBox1")->currentText(), QString("s"));
  // Return in an editable combo box can add the typed text as a new item or match it to an
  // existing one. The count and the unchanged small letter rule out both.
  QCOMPARE(control<platform::ComboBox>("ComboBox1")->count(), 2);
  compareLines(kInitialSunrise, kInitialSunset);
}

void Form1Test::keyboardDateChangeRecomputes_data() {
  QTest::addColumn<QDate>("start");
  QTest::addColumn<int>("key");
  QTest::addColumn<QDate>("date");
  QTest::addColumn<QString>("sunrise");
  QTest::addColumn<QString>("sunset");
  QTest::newRow("next day") << QDate(2003, 9, 11) << int(Qt::Key_Right) << QDate(2003, 9, 12)
                            << "Восход - 07 час. 33 мин."
                            << "Заход   - 03 час. 17 мин.";
  // The month shown has to change along with the date when the key leaves its last day.
  QTest::newRow("across the month end")
      << QDate(2003, 9, 30) << int(Qt::Key_Right) << QDate(2003, 10, 1) << "Восход - 08 час. 55 мин."
      << "Заход   - 04 час. 39 мин.";
  QTest::newRow("a month on") << QDate(2003, 9, 11) << int(Qt::Key_PageDown) << QDate(2003, 10, 11)
                              << "Восход - 09 час. 38 мин."
                              << "Заход   - 05 час. 22 мин.";
  QTest::newRow("a week back") << QDate(2003, 9, 11) << int(Qt::Key_Up) << QDate(2003, 9, 4)
                               << "Восход - 06 час. 59 мин."
                               << "Заход   - 02 час. 43 мин.";
}

void Form1Test::keyboardDateChangeRecomputes() {
  QFETCH(QDate, start);
  QFETCH(int, key);
  QFETCH(QDate, date);
  QFETCH(QString, sunrise);
  QFETCH(QString, sunset);
  showAndActivate();
  control<platform::MonthCalendar>("Calendar1")->setSelectedDate(start);
  control<platform::MonthCalendar>("Calendar1")->setFocus();
  // Comes after the date and the focus were set, so a fill caused by either is wiped and what is
  // compared stems from the key alone.
  clearLines();
  QTest::keyClick(control<platform::MonthCalendar>("Calendar1"), Qt::Key(key));
  QCOMPARE(control<platform::MonthCalendar>("Calendar1")->selectedDate(), date);
  compareLines(sunrise, sunset);
}

// After a click on 17 September 2003, Right and PageDown show 18 October 2003 with its own lines.
void Form1Test::keysAfterAClickShowTheirOwnDatesLines() {
  showAndActivate();
  platform::MonthCalendar& calendar = *control<platform::MonthCalendar>("Calendar1");
  QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.dayRect(QDate(2003, 9, 17)).center());
  // The click itself must hand the focus to the calendar, or a user's next key would still go to
  // the field left before.
  QCOMPARE(FocusedControl(*form_), QString("Calendar1"));
  QTest::keyClick(&calendar, Qt::Key_Right);
  // The keys build on each other: the 17th becomes the 18th, then the same day of October. A key
  // counted from an older date would end elsewhere.
  QTest::keyClick(&calendar, Qt::Key_PageDown);
  QCOMPARE(calendar.selectedDate(), QDate(2003, 10, 18));
  compareLines("Восход - 10 час. 10 мин.", "Заход   - 05 час. 54 мин.");
}

void Form1Test::comingBackToTheWindowDoesNotRecompute() {
  showAndActivate();
  clearLines();
  QWidget other;
  other.show();
  other.activateWindow();
  // Without this wait the form might not lose its activation at all, and coming back to it would
  // prove nothing.
  QVERIFY(QTest::qWaitForWindowActive(&other));
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  compareLines("", "");
}

// The longest values of degrees and minutes, three digits at most, have to fit beside the buttons
// in fields 41 pixels wide.
void Form1Test::everyFieldShowsItsWidestText_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  QTest::newRow("latitude degrees") << "SpinEdit1"
                                    << "90";
  QTest::newRow("longitude degrees") << "SpinEdit2"
                                     << "180";
  QTest::newRow("latitude minutes") << "SpinEdit3"
                                    << "59";
  QTest::newRow("longitude minutes") << "SpinEdit4"
                                     << "59";
}

void Form1Test::everyFieldShowsItsWidestText() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  showAndActivate();
  auto* field = form_->findChild<platform::SpinEdit*>(name);
  field->setFocus();
  field->setText(text);
  // Moves the focus away so that the field is compared in its resting state, without a blinking
  // text cursor over the digits.
  control<platform::ComboBox>("ComboBox2")->setFocus();
  test_support::CompareShownText(*field);
}

void Form1Test::everyFieldHasItsOwnAccessibleName() {
  showAndActivate();
  // Listed in Tab order, starting with the field that has the focus after activation, because the
  // loop moves on with one Tab per name.
  const QStringList names = {"Широта, градусы", "Долгота, градусы",  "Широта, минуты",
                             "Долгота, минуты", "Широта, полушарие", "Долгота, полушарие"};
  for (const QString& name : names) {
    // Asks the widget that really holds the focus, as a screen reader would. A name set on the
    // outer control alone is not enough if an inner part takes the focus. Qt owns the returned
    // interface, so it is not deleted here.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    QVERIFY(field != nullptr);
    QCOMPARE(field->text(QAccessible::Name), name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

}  // namespace ombrin

// Creates the QApplication before the test object, as widgets cannot exist without one. The class
// is declared in a source file, so its generated moc code has to be included below.
QTEST_MAIN(ombrin::Form1Test)
#include "form1_test.moc"

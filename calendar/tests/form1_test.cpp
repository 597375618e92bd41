/*
 * Drives the real window with simulated clicks and keys and compares the two result lines with
 * fixed texts. Each test or data row starts with a new, still hidden form; most then show and
 * activate it, which fills the lines for the first time, change one thing and compare. Where the
 * expected lines could equal the old ones, they are blanked first, so that a run of the handler
 * leaves a trace. Waiting for activation needs a platform on which windows can become active.
 */
#include "form1.h"

#include <memory>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "spin_edit.h"

namespace ombrin {
namespace {

// The lines for the form's starting values: 11 September 2003, 69 degrees N, 32 degrees E. Tests
// also use them to show that an input left the result unchanged, such as a lower-case hemisphere
// letter.
const QString kInitialSunrise = "Восход - 07 час. 29 мин.";
const QString kInitialSunset = "Заход   - 03 час. 13 мин.";

// The control of the form that holds the focus, itself or through one of its parts.
QString FocusedControl(const QWidget& form) {
  // Focus may rest on an inner part, such as the line edit of a number field, so the walk goes up
  // to the direct child of the form. The name is empty if nothing has the focus or the focus lies
  // outside the form.
  for (QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
    if (widget->parentWidget() == &form) return widget->objectName();
  }
  return {};
}

}  // namespace

// Qt Test runs the private slots as tests, except for init and cleanup, which it calls around each
// test and each data row, and the _data slots, which supply the rows for the test of the same
// name. The helpers below are plain private methods, so they are not taken for tests.
class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startsWithTheLinesOfTheInitialDate_data();
  void startsWithTheLinesOfTheInitialDate();
  void linesStayEmptyUntilTheFirstActivation();
  void placesEachControl_data();
  void placesEachControl();
  void hasAFixedWindowWithACloseButtonOnly();
  void showsSeptember2003InRussianFromMonday();
  void tabsThroughTheFieldsInOrder();
  void recomputesOnAClickInTheCalendar_data();
  void recomputesOnAClickInTheCalendar();
  void nextMonthFromTheLastDayTakesTheLastDayOfTheShorterMonth();
  void recomputesOnEachFieldChange_data();
  void recomputesOnEachFieldChange();
  void choosingSouthWithTheArrowKeyRecomputes();
  void typedLowerCaseSStaysAndMeansNorth();
  void keyboardDateChangeDoesNotRecompute_data();
  void keyboardDateChangeDoesNotRecompute();
  void comingBackToTheWindowDoesNotRecompute();

 private:
  void showAndActivate();
  void clearLines();
  void compareLines(const QString& sunrise, const QString& sunset);

  std::unique_ptr<TForm1> form_;
  QLocale saved_locale_;
};

void Form1Test::init() {
  // A default-constructed QLocale is a copy of the current default, which cleanup puts back after
  // a test that changes it.
  saved_locale_ = QLocale();
  form_ = std::make_unique<TForm1>();
}

void Form1Test::cleanup() {
  // The form goes first, so that it is destroyed under the locale its test ran with.
  form_.reset();
  QLocale::setDefault(saved_locale_);
}

void Form1Test::showAndActivate() {
  form_->show();
  form_->activateWindow();
  // A failed QVERIFY returns from this helper alone; the calling test is marked as failed but goes
  // on with its next statement.
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Blank lines make a run of the handler visible even when it computes the same lines.
void Form1Test::clearLines() {
  form_->StaticText1->clear();
  form_->StaticText2->clear();
}

// Stops at the first mismatch: if the sunrise line differs, the sunset line is not compared.
void Form1Test::compareLines(const QString& sunrise, const QString& sunset) {
  QCOMPARE(form_->StaticText1->text(), sunrise);
  QCOMPARE(form_->StaticText2->text(), sunset);
}

// The locales differ in the order of day, month and year and in leading zeros; the result has to
// be the same for all of them.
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
  // The default locale has to be set before the form is built, because widgets pick it up at
  // construction. The form made by init is therefore replaced.
  QLocale::setDefault(locale);
  form_ = std::make_unique<TForm1>();
  showAndActivate();
  compareLines(kInitialSunrise, kInitialSunset);
}

void Form1Test::linesStayEmptyUntilTheFirstActivation() {
  // The form exists at this point but has not been shown, so no activation has reached it.
  compareLines("", "");
  showAndActivate();
  compareLines(kInitialSunrise, kInitialSunset);
}

// Size 11 is the form's own font, which the calendar, number fields and boxes inherit; the result
// lines and captions set 13 themselves.
void Form1Test::placesEachControl_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("bounds");
  QTest::addColumn<int>("pixel_size");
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
  QFETCH(int, pixel_size);
  QFETCH(bool, bold);
  const auto* control = form_->findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  // geometry() is relative to the parent, so the bounds are window coordinates only if the control
  // is a direct child of the form.
  QCOMPARE(control->parentWidget(), form_.get());
  QCOMPARE(control->geometry(), bounds);
  QCOMPARE(control->font().family(), QString("Liberation Sans"));
  QCOMPARE(control->font().pixelSize(), pixel_size);
  QCOMPARE(control->font().bold(), bold);
}

void Form1Test::hasAFixedWindowWithACloseButtonOnly() {
  QCOMPARE(form_->windowTitle(), QString("Немного о солнышке"));
  // The form is not shown in this test, so the position is the one its constructor asked for,
  // before a window manager could move it.
  QCOMPARE(form_->pos(), QPoint(192, 114));
  QCOMPARE(form_->size(), QSize(192, 267));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  QCOMPARE(form_->minimumSize(), QSize(192, 267));
  QCOMPARE(form_->maximumSize(), QSize(192, 267));
  const Qt::WindowFlags flags = form_->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QCOMPARE(form_->Label1->text(), QString("Широта"));
  QCOMPARE(form_->Label2->text(), QString("Долгота"));
}

void Form1Test::showsSeptember2003InRussianFromMonday() {
  QCOMPARE(form_->Calendar1->selectedDate(), QDate(2003, 9, 11));
  QCOMPARE(form_->Calendar1->locale().language(), QLocale::Russian);
  QCOMPARE(form_->Calendar1->firstDayOfWeek(), Qt::Monday);
  QCOMPARE(form_->ComboBox1->currentText(), QString("N"));
  QCOMPARE(form_->ComboBox2->currentText(), QString("E"));
  QCOMPARE(form_->ComboBox1->count(), 2);
  // W stands first in the list, so the E checked above shows that the constructor picked the
  // second entry.
  QCOMPARE(form_->ComboBox2->itemText(0), QString("W"));
}

void Form1Test::tabsThroughTheFieldsInOrder() {
  showAndActivate();
  QCOMPARE(FocusedControl(*form_), QString("SpinEdit1"));
  // The last step returns to SpinEdit1, which shows that the calendar is not a tab stop.
  for (const char* next : {"SpinEdit2", "SpinEdit3", "SpinEdit4", "ComboBox1", "ComboBox2", "SpinEdit1"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusedControl(*form_), QString(next));
  }
}

// The arrow rows keep day 11 and change the month, so they also check that turning the page moves
// the selection. The rows that leave the date alone expect the initial lines again, since any
// click in the calendar counts.
void Form1Test::recomputesOnAClickInTheCalendar_data() {
  QTest::addColumn<QString>("target");  // a day number, or a navigation button's name
  QTest::addColumn<QDate>("date");
  QTest::addColumn<QString>("sunrise");
  QTest::addColumn<QString>("sunset");
  QTest::newRow("another day") << "15" << QDate(2003, 9, 15) << "Восход - 07 час. 46 мин."
                               << "Заход   - 03 час. 30 мин.";
  QTest::newRow("the selected day again") << "11" << QDate(2003, 9, 11) << kInitialSunrise << kInitialSunset;
  QTest::newRow("year on the title") << "qt_calendar_yearbutton" << QDate(2003, 9, 11) << kInitialSunrise
                                     << kInitialSunset;
  QTest::newRow("next month arrow") << "qt_calendar_nextmonth" << QDate(2003, 10, 11)
                                    << "Восход - 09 час. 38 мин."
                                    << "Заход   - 05 час. 22 мин.";
  QTest::newRow("previous month arrow")
      << "qt_calendar_prevmonth" << QDate(2003, 8, 11) << "Восход - 05 час. 09 мин."
      << "Заход   - 00 час. 53 мин.";
}

void Form1Test::recomputesOnAClickInTheCalendar() {
  QFETCH(QString, target);
  QFETCH(QDate, date);
  QFETCH(QString, sunrise);
  QFETCH(QString, sunset);
  showAndActivate();
  clearLines();
  // A day number such as "15" matches no button name, so the lookup yields null and the target is
  // searched for among the day cells.
  if (auto* button = form_->Calendar1->findChild<QToolButton*>(target)) {
    QTest::mouseClick(button, Qt::LeftButton);
  } else {
    auto* view = form_->Calendar1->findChild<QTableView*>("qt_calendar_calendarview");
    QVERIFY(view != nullptr);
    const QAbstractItemModel* model = view->model();
    QModelIndex cell;
    // The row loop ends once a cell has matched, so the earliest row showing that number is used.
    for (int row = 0; row < model->rowCount() && !cell.isValid(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex index = model->index(row, column);
        if (model->data(index).toString() == target) cell = index;
      }
    }
    QVERIFY(cell.isValid());
    // visualRect is in viewport coordinates, and the viewport is the widget that receives the
    // view's mouse events.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
  }
  // The form queues its handler on a click, so the lines change only when the event loop has run.
  QCoreApplication::processEvents();
  QCOMPARE(form_->Calendar1->selectedDate(), date);
  compareLines(sunrise, sunset);
}

// September has no 31st, so the day is cut to 30. The activation has already computed lines for 31
// August; the ones compared here come from the click.
void Form1Test::nextMonthFromTheLastDayTakesTheLastDayOfTheShorterMonth() {
  form_->Calendar1->setSelectedDate(QDate(2003, 8, 31));
  showAndActivate();
  QTest::mouseClick(form_->Calendar1->findChild<QToolButton*>("qt_calendar_nextmonth"), Qt::LeftButton);
  QCoreApplication::processEvents();
  QCOMPARE(form_->Calendar1->selectedDate(), QDate(2003, 9, 30));
  compareLines("Восход - 08 час. 50 мин.", "Заход   - 04 час. 34 мин.");
}

// Each row changes one field of the starting values. The longitude rows can be checked by hand, as
// one degree shifts both times by 4 minutes: from 32 to 37 degrees is 20 minutes, so 07:29 becomes
// 07:49. The sunset value is negative and shown by magnitude, so -3:13 becomes -2:53. The entry
// 400 is not cut to the range: 368 degrees are 24 h 32 min, hence 32 hours 01 minute.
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
  QTest::newRow("longitude degrees typed beyond the range") << "SpinEdit2"
                                                            << "400"
                                                            << "Восход - 32 час. 01 мин."
                                                            << "Заход   - 21 час. 18 мин.";
  QTest::newRow("latitude minutes") << "SpinEdit3"
                                    << "30"
                                    << "Восход - 07 час. 28 мин."
                                    << "Заход   - 03 час. 12 мин.";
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
  // The type decides the branch: if no number field has this name, it must be one of the
  // hemisphere boxes.
  if (auto* spin = form_->findChild<platform::SpinEdit*>(name)) {
    spin->setText(text);
  } else {
    auto* combo = form_->findChild<QComboBox*>(name);
    QVERIFY(combo != nullptr);
    combo->setEditText(text);
  }
  // No event processing is needed here, unlike after a calendar click, because the field signals
  // call the handler directly.
  compareLines(sunrise, sunset);
}

void Form1Test::choosingSouthWithTheArrowKeyRecomputes() {
  showAndActivate();
  // The list is N, S with N current, so one step down selects S.
  QTest::keyClick(form_->ComboBox1, Qt::Key_Down);
  QCOMPARE(form_->ComboBox1->currentText(), QString("S"));
  compareLines("Восход - 08 час. 46 мин.", "Заход   - 04 час. 30 мин.");
}

void Form1Test::typedLowerCaseSStaysAndMeansNorth() {
  showAndActivate();
  // Starting from S makes the typed letter a real change of hemisphere, and selecting the text
  // makes it replace the S instead of following it. Return is the moment at which a completer
  // could restore the upper-case entry or the box could add a new one; the text and the count of 2
  // rule out both.
  form_->ComboBox1->setEditText("S");
  form_->ComboBox1->setFocus();
  form_->ComboBox1->lineEdit()->selectAll();
  QTest::keyClicks(form_->ComboBox1->lineEdit(), "s");
  QTest::keyClick(form_->ComboBox1->lineEdit(), Qt::Key_Return);
  QCOMPARE(form_->ComboBox1->currentText(), QString("s"));
  QCOMPARE(form_->ComboBox1->count(), 2);
  compareLines(kInitialSunrise, kInitialSunset);
}

// The sunrise and sunset columns hold the lines of the new date, which are expected only after a
// later field change. Right after the key press the old lines must still stand.
void Form1Test::keyboardDateChangeDoesNotRecompute_data() {
  QTest::addColumn<QDate>("start");
  QTest::addColumn<int>("key");
  QTest::addColumn<QDate>("date");
  QTest::addColumn<QString>("sunrise");
  QTest::addColumn<QString>("sunset");
  QTest::newRow("next day") << QDate(2003, 9, 11) << int(Qt::Key_Right) << QDate(2003, 9, 12)
                            << "Восход - 07 час. 33 мин."
                            << "Заход   - 03 час. 17 мин.";
  QTest::newRow("across the month end")
      << QDate(2003, 9, 30) << int(Qt::Key_Right) << QDate(2003, 10, 1) << "Восход - 08 час. 55 мин."
      << "Заход   - 04 час. 39 мин.";
  QTest::newRow("a month on") << QDate(2003, 9, 11) << int(Qt::Key_PageDown) << QDate(2003, 10, 11)
                              << "Восход - 09 час. 38 мин."
                              << "Заход   - 05 час. 22 мин.";
}

void Form1Test::keyboardDateChangeDoesNotRecompute() {
  QFETCH(QDate, start);
  QFETCH(int, key);
  QFETCH(QDate, date);
  QFETCH(QString, sunrise);
  QFETCH(QString, sunset);
  showAndActivate();
  // Selecting the date in code sends no mouse release, so the lines still belong to 11 September
  // when the key is pressed, whatever the start date.
  form_->Calendar1->setSelectedDate(start);
  auto* view = form_->Calendar1->findChild<QTableView*>("qt_calendar_calendarview");
  QVERIFY(view != nullptr);
  view->setFocus();
  QTest::keyClick(view, Qt::Key(key));
  QCoreApplication::processEvents();
  QCOMPARE(form_->Calendar1->selectedDate(), date);
  compareLines(kInitialSunrise, kInitialSunset);
  // The next change reads the date the keyboard chose.
  form_->SpinEdit4->setText("00");
  compareLines(sunrise, sunset);
}

void Form1Test::comingBackToTheWindowDoesNotRecompute() {
  showAndActivate();
  // Blanked after the first activation has filled them, so a second computation would show as
  // text.
  clearLines();
  QWidget other;
  other.show();
  other.activateWindow();
  // The form must really lose the activation; otherwise activating it below would send no new
  // event and the test would prove nothing.
  QVERIFY(QTest::qWaitForWindowActive(&other));
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  compareLines("", "");
}

}  // namespace ombrin

// Supplies main with a QApplication and runs the slots. The moc file is included below because a
// class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(ombrin::Form1Test)
#include "form1_test.moc"

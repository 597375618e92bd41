/*
 * Builds a window of fixed size that turns a date and a place into two lines of text, one for
 * sunrise and one for sunset. A left click released in the calendar, or a change in a number or
 * hemisphere field, leads to Calendar1Change, which reads all the fields afresh, calls
 * EstimateSunriseSunset and writes both labels. No result is kept between runs; the only state
 * besides the controls is the flag that limits the activation run to the first one. The signals
 * are connected after the starting values are set, so construction computes nothing.
 */
#include "form1.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QStringList>

#include "estimate.h"
#include "spin_edit.h"

namespace ombrin {
namespace {

// "MS Sans Serif" is not on Linux; Liberation Sans stands in at the same pixel heights.
QFont SansFont(int pixel_size, bool bold = false) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

QLabel* CreateStaticText(QWidget* parent, const char* name, const QRect& bounds) {
  auto* text = new QLabel(parent);
  text->setObjectName(name);
  text->setGeometry(bounds);
  text->setFont(SansFont(13));
  text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  text->setLineWidth(1);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return text;
}

// Turning the page keeps the day and moves the selection along, as the month
// calendar of the original platform did, so that a click on a month arrow
// computes for the month it shows.
void MoveSelectionToPage(QCalendarWidget* calendar, int year, int month) {
  // A selection that already lies in the shown month stays as it is. That is also the state after
  // the move below, so a repeated signal for the same page ends here.
  const QDate selected = calendar->selectedDate();
  if (selected.year() == year && selected.month() == month) return;
  const QDate first(year, month, 1);
  // The day is cut to the length of the new month: from 31 August 2003 to September, min(31, 30) -
  // 1 = 29 days after the 1st gives 30 September.
  calendar->setSelectedDate(first.addDays(std::min(selected.day(), first.daysInMonth()) - 1));
}

QCalendarWidget* CreateCalendar(QWidget* parent) {
  auto* calendar = new QCalendarWidget(parent);
  calendar->setObjectName("Calendar1");
  calendar->setGeometry(0, 56, 191, 154);
  calendar->setContentsMargins(1, 1, 1, 1);  // its border width
  calendar->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
  calendar->setFirstDayOfWeek(Qt::Monday);
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar->setSelectedDate(QDate(2003, 9, 11));
  // Connected after the starting date is set, so that choosing it does not run the slot. The
  // calendar is also the context object, which ends the connection when the calendar is destroyed.
  QObject::connect(calendar, &QCalendarWidget::currentPageChanged, calendar,
                   [calendar](int year, int month) { MoveSelectionToPage(calendar, year, month); });
  // Reachable by the mouse, but not a tab stop.
  calendar->setFocusPolicy(Qt::ClickFocus);
  // The parts inside the calendar have focus policies of their own, so the setting above does not
  // take them out of the tab order. The bit test also catches Qt::StrongFocus, which combines tab
  // and click; parts without tab focus keep their policy.
  for (QWidget* child : calendar->findChildren<QWidget*>()) {
    if (child->focusPolicy() & Qt::TabFocus) child->setFocusPolicy(Qt::ClickFocus);
  }
  return calendar;
}

QLabel* CreateLabel(QWidget* parent, const char* name, const QRect& bounds, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(bounds);
  label->setFont(SansFont(13, true));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

platform::SpinEdit* CreateSpinEdit(QWidget* parent, const char* name, const QRect& bounds, int minimum,
                                   int maximum, int value) {
  auto* spin = new platform::SpinEdit(parent);
  spin->setObjectName(name);
  spin->setGeometry(bounds);
  spin->setMinValue(minimum);
  spin->setMaxValue(maximum);
  spin->setValue(value);
  return spin;
}

QComboBox* CreateComboBox(QWidget* parent, const char* name, const QRect& bounds, const QStringList& items) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setGeometry(bounds);
  combo->setEditable(true);
  // Without NoInsert, Enter would add a typed text to the list. The box must be editable before
  // completer() is used below, since a box that is not editable has none.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->addItems(items);
  combo->setCurrentIndex(0);
  // A case-sensitive completer neither rewrites "s" to "S" on Enter nor offers "S" for it.
  combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
  return combo;
}

}  // namespace

// The controls get this window as parent, which owns and deletes them. CustomizeWindowHint drops
// the default title bar buttons, so the close button has to be asked for by name.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      StaticText1(CreateStaticText(this, "StaticText1", {8, 8, 177, 21})),
      StaticText2(CreateStaticText(this, "StaticText2", {8, 32, 177, 21})),
      Calendar1(CreateCalendar(this)),
      SpinEdit1(CreateSpinEdit(this, "SpinEdit1", {72, 216, 41, 22}, 0, 90, 69)),
      SpinEdit2(CreateSpinEdit(this, "SpinEdit2", {72, 240, 41, 22}, 0, 180, 32)),
      Label1(CreateLabel(this, "Label1", {8, 220, 57, 16}, "Широта")),
      Label2(CreateLabel(this, "Label2", {8, 244, 62, 16}, "Долгота")),
      SpinEdit3(CreateSpinEdit(this, "SpinEdit3", {112, 216, 41, 22}, 0, 59, 0)),
      SpinEdit4(CreateSpinEdit(this, "SpinEdit4", {112, 240, 41, 22}, 0, 59, 0)),
      ComboBox1(CreateComboBox(this, "ComboBox1", {152, 216, 41, 21}, {"N", "S"})),
      ComboBox2(CreateComboBox(this, "ComboBox2", {152, 240, 41, 21}, {"W", "E"})) {
  setObjectName("Form1");
  setWindowTitle("Немного о солнышке");
  setFont(SansFont(11));
  move(192, 114);
  setFixedSize(192, 267);
  ComboBox2->setCurrentIndex(1);

  // Tab visits the degrees of both coordinates, then the minutes of both, then the hemispheres.
  // Each call places its second widget after its first, so the pairs have to be given in chain
  // order.
  setTabOrder(SpinEdit1, SpinEdit2);
  setTabOrder(SpinEdit2, SpinEdit3);
  setTabOrder(SpinEdit3, SpinEdit4);
  setTabOrder(SpinEdit4, ComboBox1);
  setTabOrder(ComboBox1, ComboBox2);
  SpinEdit1->setFocus();
  // With the text selected, the first digit typed replaces the 69.
  SpinEdit1->lineEdit()->selectAll();

  wireEvents();
}

void TForm1::wireEvents() {
  for (platform::SpinEdit* spin : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4}) {
    connect(spin, &platform::SpinEdit::changed, this, &TForm1::Calendar1Change);
  }
  for (QComboBox* combo : {ComboBox1, ComboBox2}) {
    connect(combo, &QComboBox::editTextChanged, this, &TForm1::Calendar1Change);
  }
  // A mouse event goes to the child under the pointer, not to the calendar itself, so the filter
  // is installed on every descendant as well. It covers the children that exist at this moment.
  Calendar1->installEventFilter(this);
  for (QWidget* child : Calendar1->findChildren<QWidget*>()) child->installEventFilter(this);
}

// The braces fill EstimateInput by position: latitude degrees, minutes and hemisphere, then the
// same for longitude. SpinEdit3 therefore comes before SpinEdit2.
void TForm1::Calendar1Change() {
  const QDate date = Calendar1->selectedDate();
  const SunLines lines = EstimateSunriseSunset({{date.day(), date.month(), date.year()},
                                                SpinEdit1->value(),
                                                SpinEdit3->value(),
                                                ComboBox1->currentText().toStdString(),
                                                SpinEdit2->value(),
                                                SpinEdit4->value(),
                                                ComboBox2->currentText().toStdString()});
  StaticText1->setText(QString::fromStdString(lines.sunrise));
  StaticText2->setText(QString::fromStdString(lines.sunset));
}

// Only the first activation computes; coming back to the window does not.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    Calendar1Change();
  }
  return QWidget::event(event);
}

// Any left click released inside the calendar, whether or not it changed the
// date. The handler is queued so that it reads the date the click leaves.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The event's local position refers to whichever child received it, so the global one is
    // mapped into the calendar. Qt sends a release to the widget where the press began, even if
    // the pointer has left it; the bounds test drops such a release outside the calendar.
    const QPoint inside = Calendar1->mapFromGlobal(mouse->globalPosition().toPoint());
    if (mouse->button() == Qt::LeftButton && Calendar1->rect().contains(inside)) {
      QMetaObject::invokeMethod(this, &TForm1::Calendar1Change, Qt::QueuedConnection);
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace ombrin

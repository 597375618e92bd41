/*
 * Builds the window and keeps its two result lines in step with the inputs. The constructor
 * creates the controls with their starting values, then sets the tab order, and connects the
 * signals last. From then on a change of any input leads to Calendar1Change, which reads all the
 * fields afresh, asks EstimateSunriseSunset for the two texts and hands them to showLines. The
 * first calculation comes from event(), when the window is shown or activated. No input is cached
 * between calculations; the controls themselves hold the state.
 */
#include "calendar/window/form1.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "calendar/estimate/estimate.h"
#include "calendar/input_fields.h"
#include "platform/widgets/accessible_groups.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/error_report.h"
#include "platform/widgets/month_calendar.h"
#include "platform/widgets/screen_placement.h"
#include "platform/widgets/spin_edit.h"
#include "platform/widgets/spoken_status.h"
#include "platform/widgets/window_font.h"

namespace ombrin {
namespace {

// The controls have fixed coordinates that fit this size: the lowest row starts at 240 and is 22
// high, ending at 262 of 267.
constexpr QSize kClientSize(192, 267);
constexpr QPoint kPosition(192, 114);
const QDate kInitialDate(2003, 9, 11);
constexpr int kFontPixels = 11;  // the 8-point sans of the window's description
constexpr int kLargeFontPixels = 13;

// The bounds of each number field, from the table the command line reads too.
constexpr platform::SpinLimits kLatitudeDegrees = kInputFields[0];
// The table goes by coordinate, latitude first, but the spin edits go by column: SpinEdit2 holds
// longitude degrees and SpinEdit3 latitude minutes. Match bounds to fields by meaning, not by
// number.
constexpr platform::SpinLimits kLatitudeMinutes = kInputFields[1];
constexpr platform::SpinLimits kLongitudeDegrees = kInputFields[2];
constexpr platform::SpinLimits kLongitudeMinutes = kInputFields[3];

// Makes one sunken result line, empty until showLines fills it. The parent owns the label, and the
// object name is what findChild looks it up by.
QLabel* CreateStaticText(QWidget* parent, const char* name, const QRect& bounds) {
  auto* text = new QLabel(parent);
  text->setObjectName(name);
  text->setGeometry(bounds);
  text->setFont(platform::WindowFont(kLargeFontPixels));
  text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  text->setLineWidth(1);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // To be copied: selected with the mouse, the line is drawn as before until then.
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return text;
}

QLabel* CreateLabel(QWidget* parent, const char* name, const QRect& bounds, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(bounds);
  label->setFont(platform::WindowFont(kLargeFontPixels, true));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// The accessible name says which field this is, since the letters in the list alone do not.
platform::ComboBox* CreateComboBox(QWidget* parent, const char* name, const QRect& bounds,
                                   const QStringList& items, const QString& fieldName) {
  auto* combo = new platform::ComboBox(items, parent);
  combo->setObjectName(name);
  combo->setGeometry(bounds);
  combo->setAccessibleName(fieldName);
  return combo;
}

}  // namespace

// The hints leave a title bar with a close button only. The order of the calls at the end matters:
// orderTabStops and wireEvents use the pointers that createControls sets.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("Form1");
  setWindowTitle("Немного о солнышке");
  platform::ShowAsFrame(*this);
  setFont(platform::WindowFont(kFontPixels));
  move(kPosition);
  setFixedSize(kClientSize);
  // Comes after move and setFixedSize, so that it works with the final position and size.
  platform::KeepOnScreen(*this);
  createControls();
  orderTabStops();
  wireEvents();
}

void TForm1::createControls() {
  createLines();
  createCalendar();
  createPlaceFields();
  status_ = new platform::SpokenStatus(this);
}

void TForm1::createLines() {
  StaticText1 = CreateStaticText(this, "StaticText1", {8, 8, 177, 21});
  StaticText2 = CreateStaticText(this, "StaticText2", {8, 32, 177, 21});
}

void TForm1::createCalendar() {
  Calendar1 = new platform::MonthCalendar(this);
  Calendar1->setObjectName("Calendar1");
  Calendar1->setGeometry(0, 56, 191, 154);
  // Set before wireEvents connects dateChanged, so choosing the starting date triggers no
  // calculation.
  Calendar1->setSelectedDate(kInitialDate);
  // The last tab stop, so that a keyboard alone can choose the date.
  Calendar1->setFocusPolicy(Qt::StrongFocus);
}

// Neighbouring fields share a one-pixel border: SpinEdit1 spans 72 to 113 and SpinEdit3 starts at
// 112. Widgets created later lie on top, so changing the order of creation changes which border is
// seen.
void TForm1::createPlaceFields() {
  SpinEdit1 =
      platform::CreateSpinEdit(this, "SpinEdit1", {72, 216, 41, 22}, kLatitudeDegrees, 69, "Широта, градусы");
  SpinEdit2 = platform::CreateSpinEdit(this, "SpinEdit2", {72, 240, 41, 22}, kLongitudeDegrees, 32,
                                       "Долгота, градусы");
  Label1 = CreateLabel(this, "Label1", {8, 220, 57, 16}, "Широта");
  Label2 = CreateLabel(this, "Label2", {8, 244, 62, 16}, "Долгота");
  SpinEdit3 =
      platform::CreateSpinEdit(this, "SpinEdit3", {112, 216, 41, 22}, kLatitudeMinutes, 0, "Широта, минуты");
  SpinEdit4 = platform::CreateSpinEdit(this, "SpinEdit4", {112, 240, 41, 22}, kLongitudeMinutes, 0,
                                       "Долгота, минуты");
  ComboBox1 = CreateComboBox(this, "ComboBox1", {152, 216, 41, 21}, {"N", "S"}, "Широта, полушарие");
  ComboBox2 = CreateComboBox(this, "ComboBox2", {152, 240, 41, 21}, {"W", "E"}, "Долгота, полушарие");
  // Index 1 is "E"; if the item list is reordered, this index has to follow.
  ComboBox2->setCurrentIndex(1);
}

// Each call places its second widget after its first, so the pairs must form one unbroken chain in
// this order. It runs down the degrees, then the minutes, then the hemispheres.
void TForm1::orderTabStops() {
  setTabOrder(SpinEdit1, SpinEdit2);
  setTabOrder(SpinEdit2, SpinEdit3);
  setTabOrder(SpinEdit3, SpinEdit4);
  setTabOrder(SpinEdit4, ComboBox1);
  setTabOrder(ComboBox1, ComboBox2);
  setTabOrder(ComboBox2, Calendar1);
  SpinEdit1->setFocus();
  // Typing at once then replaces the starting 69 instead of adding digits to it.
  SpinEdit1->lineEdit()->selectAll();
}

// All inputs share one handler. If a single action in the calendar raises both of its signals, the
// second run reads the same inputs and yields the same lines.
void TForm1::wireEvents() {
  const auto recompute = platform::Handled([this] { Calendar1Change(); });
  for (platform::SpinEdit* spin : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4}) {
    connect(spin, &platform::SpinEdit::changed, this, recompute);
  }
  for (platform::ComboBox* combo : {ComboBox1, ComboBox2}) {
    connect(combo, &platform::ComboBox::changed, this, recompute);
  }
  connect(Calendar1, &platform::MonthCalendar::clicked, this, recompute);
  // A date the keyboard chose is shown with its own lines, never with another day's.
  connect(Calendar1, &platform::MonthCalendar::dateChanged, this, recompute);
}

void TForm1::Calendar1Change() {
  const QDate date = Calendar1->selectedDate();
  // The values go in by position, degrees, minutes, hemisphere, for latitude and then longitude,
  // hence SpinEdit1, 3 and then 2, 4. Swapping two of them would compile and give wrong times.
  // Polar dates need no branch here, because the estimate returns their texts as ordinary lines.
  const SunLines lines = EstimateSunriseSunset({{date.day(), date.month(), date.year()},
                                                SpinEdit1->value(),
                                                SpinEdit3->value(),
                                                ComboBox1->currentText().toStdString(),
                                                SpinEdit2->value(),
                                                SpinEdit4->value(),
                                                ComboBox2->currentText().toStdString()});
  showLines(QString::fromStdString(lines.Sunrise), QString::fromStdString(lines.Sunset));
}

void TForm1::showLines(const QString& sunrise, const QString& sunset) {
  StaticText1->setText(sunrise);
  StaticText2->setText(sunset);
  // The date too: after a move with the keyboard it is the one thing not yet heard.
  status_->say(Calendar1->selectedDateText() + '\n' + sunrise + '\n' + sunset);
}

// The lines are first filled when the window is first shown or activated,
// whichever comes first: a compositor may never activate a new window.
bool TForm1::event(QEvent* event) {
  const bool starts = event->type() == QEvent::Show || event->type() == QEvent::WindowActivate;
  // The base class handles the event first, and its result is returned unchanged whether or not
  // the lines are filled.
  const bool result = QWidget::event(event);
  if (starts && !started_) {
    // Set before the handler runs, so an activation arriving during it cannot start a second fill.
    // With the starting values, 11 September 2003 at 69 N 32 E, the first lines read 07:29 and
    // 03:13.
    started_ = true;
    platform::RunHandler([this] { Calendar1Change(); });
  }
  return result;
}

}  // namespace ombrin

#include "calendar/window/form1.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "calendar/estimate/estimate.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/month_calendar.h"
#include "platform/widgets/spin_edit.h"
#include "platform/widgets/window_font.h"

namespace ombrin {
namespace {

QLabel* CreateStaticText(QWidget* parent, const char* name, const QRect& bounds) {
  auto* text = new QLabel(parent);
  text->setObjectName(name);
  text->setGeometry(bounds);
  text->setFont(platform::WindowFont(13));
  text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  text->setLineWidth(1);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return text;
}

platform::MonthCalendar* CreateCalendar(QWidget* parent) {
  auto* calendar = new platform::MonthCalendar(parent);
  calendar->setObjectName("Calendar1");
  calendar->setGeometry(0, 56, 191, 154);
  calendar->setSelectedDate(QDate(2003, 9, 11));
  return calendar;
}

QLabel* CreateLabel(QWidget* parent, const char* name, const QRect& bounds, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(bounds);
  label->setFont(platform::WindowFont(13, true));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

platform::ComboBox* CreateComboBox(QWidget* parent, const char* name, const QRect& bounds,
                                   const QStringList& items, const QString& fieldName) {
  auto* combo = new platform::ComboBox(items, parent);
  combo->setObjectName(name);
  combo->setGeometry(bounds);
  combo->setAccessibleName(fieldName);
  return combo;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      StaticText1(CreateStaticText(this, "StaticText1", {8, 8, 177, 21})),
      StaticText2(CreateStaticText(this, "StaticText2", {8, 32, 177, 21})),
      Calendar1(CreateCalendar(this)),
      SpinEdit1(
          platform::CreateSpinEdit(this, {"SpinEdit1", {72, 216, 41, 22}, 0, 90, 69, "Широта, градусы"})),
      SpinEdit2(
          platform::CreateSpinEdit(this, {"SpinEdit2", {72, 240, 41, 22}, 0, 180, 32, "Долгота, градусы"})),
      Label1(CreateLabel(this, "Label1", {8, 220, 57, 16}, "Широта")),
      Label2(CreateLabel(this, "Label2", {8, 244, 62, 16}, "Долгота")),
      SpinEdit3(
          platform::CreateSpinEdit(this, {"SpinEdit3", {112, 216, 41, 22}, 0, 59, 0, "Широта, минуты"})),
      SpinEdit4(
          platform::CreateSpinEdit(this, {"SpinEdit4", {112, 240, 41, 22}, 0, 59, 0, "Долгота, минуты"})),
      ComboBox1(CreateComboBox(this, "ComboBox1", {152, 216, 41, 21}, {"N", "S"}, "Широта, полушарие")),
      ComboBox2(CreateComboBox(this, "ComboBox2", {152, 240, 41, 21}, {"W", "E"}, "Долгота, полушарие")) {
  setObjectName("Form1");
  setWindowTitle("Немного о солнышке");
  setFont(platform::WindowFont(11));
  move(192, 114);
  setFixedSize(192, 267);
  ComboBox2->setCurrentIndex(1);

  setTabOrder(SpinEdit1, SpinEdit2);
  setTabOrder(SpinEdit2, SpinEdit3);
  setTabOrder(SpinEdit3, SpinEdit4);
  setTabOrder(SpinEdit4, ComboBox1);
  setTabOrder(ComboBox1, ComboBox2);
  SpinEdit1->setFocus();
  SpinEdit1->lineEdit()->selectAll();

  wireEvents();
}

void TForm1::wireEvents() {
  for (platform::SpinEdit* spin : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4}) {
    connect(spin, &platform::SpinEdit::changed, this, &TForm1::Calendar1Change);
  }
  for (platform::ComboBox* combo : {ComboBox1, ComboBox2}) {
    connect(combo, &platform::ComboBox::changed, this, &TForm1::Calendar1Change);
  }
  connect(Calendar1, &platform::MonthCalendar::clicked, this, &TForm1::Calendar1Change);
}

void TForm1::Calendar1Change() {
  const QDate date = Calendar1->selectedDate();
  const SunLines lines = EstimateSunriseSunset({{date.day(), date.month(), date.year()},
                                                SpinEdit1->value(),
                                                SpinEdit3->value(),
                                                ComboBox1->currentText().toStdString(),
                                                SpinEdit2->value(),
                                                SpinEdit4->value(),
                                                ComboBox2->currentText().toStdString()});
  StaticText1->setText(QString::fromStdString(lines.Sunrise));
  StaticText2->setText(QString::fromStdString(lines.Sunset));
}

// Only the first activation computes; coming back to the window does not.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    Calendar1Change();
  }
  return QWidget::event(event);
}

}  // namespace ombrin

#pragma once

#include <QWidget>

class QLabel;

namespace platform {
class ComboBox;
class MonthCalendar;
class SpinEdit;
}  // namespace platform

namespace ombrin {

// The one window of Ombrin: a month calendar, the latitude and longitude in
// degrees, minutes and hemisphere letters, and the sunrise and sunset lines.
// The controls are public under their design names, in declaration order.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  QLabel* const StaticText1;
  QLabel* const StaticText2;
  platform::MonthCalendar* const Calendar1;
  platform::SpinEdit* const SpinEdit1;  // latitude degrees
  platform::SpinEdit* const SpinEdit2;  // longitude degrees
  QLabel* const Label1;
  QLabel* const Label2;
  platform::SpinEdit* const SpinEdit3;  // latitude minutes
  platform::SpinEdit* const SpinEdit4;  // longitude minutes
  platform::ComboBox* const ComboBox1;  // latitude hemisphere
  platform::ComboBox* const ComboBox2;  // longitude hemisphere

  // Reads every input and sets the two lines from the estimate.
  void Calendar1Change();

 protected:
  bool event(QEvent* event) override;

 private:
  void wireEvents();

  bool activated_ = false;
};

}  // namespace ombrin

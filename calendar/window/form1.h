#pragma once

#include <QWidget>

class QLabel;

namespace platform {
class ComboBox;
class MonthCalendar;
class SpinEdit;
class SpokenStatus;
}  // namespace platform

namespace ombrin {

// The one window of Ombrin, "Form1": a month calendar, the latitude and
// longitude in degrees, minutes and hemisphere letters, and the sunrise and
// sunset lines, recomputed on every change of an input.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Reads every input and sets the two lines from the estimate.
  void Calendar1Change();

 protected:
  bool event(QEvent* event) override;

 private:
  void createControls();
  void createLines();
  void createCalendar();
  void createPlaceFields();
  void orderTabStops();
  void wireEvents();
  void showLines(const QString& sunrise, const QString& sunset);

  bool started_ = false;  // the lines were first filled
  platform::SpokenStatus* status_ = nullptr;

  QLabel* StaticText1 = nullptr;
  QLabel* StaticText2 = nullptr;
  platform::MonthCalendar* Calendar1 = nullptr;
  platform::SpinEdit* SpinEdit1 = nullptr;  // latitude degrees
  platform::SpinEdit* SpinEdit2 = nullptr;  // longitude degrees
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  platform::SpinEdit* SpinEdit3 = nullptr;  // latitude minutes
  platform::SpinEdit* SpinEdit4 = nullptr;  // longitude minutes
  platform::ComboBox* ComboBox1 = nullptr;  // latitude hemisphere
  platform::ComboBox* ComboBox2 = nullptr;  // longitude hemisphere
};

}  // namespace ombrin

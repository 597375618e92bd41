#pragma once

#include <QDate>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "almanac/files/settings_location.h"
#include "engine/almanac_run.h"

class QGroupBox;
class QLabel;

namespace platform {
class PushButton;
class ResultList;
class SpinEdit;
class SpokenStatus;
}  // namespace platform

namespace tavrel {

// What the window takes from the world around it.
struct SunEnvironment {
  SettingsLocation Settings;          // config.txt beside the executable, or the user's
  std::filesystem::path ResultsFile;  // DATA.TXT in the working directory
  std::function<QDate()> Today;       // the local date
};

// The almanac window "Sun": the place and the date, the result list and the
// button; every change of a field recalculates.
class TSun : public QWidget {
  Q_OBJECT

 public:
  explicit TSun(SunEnvironment environment, QWidget* parent = nullptr);

  // The result list as the window holds it, for the benchmark and the tests.
  const std::vector<std::string>& results() const { return results_; }

  // The recalculation: read the fields, empty the list, run the almanac.
  void Button1Click();

  // The session ends (logging out, shutting down): the window closes as the
  // user closes it, saving the place, and the program ends with status 0.
  void sessionEnding();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateForm();
  void FormClose();
  void GetDate(engine::AlmanacInput& input) const;
  void GetInput(engine::AlmanacInput& input) const;
  engine::AlmanacInput readFields() const;
  void refreshList();
  void runAlmanacIntoList(const engine::AlmanacInput& input);

  void createControls();
  void createInputGroup();
  void createCalendarGroup();
  void wireEvents();

  QLabel* createLabel(QWidget* parent, const char* name, const QRect& bounds, const char* caption);

  SunEnvironment environment_;
  std::vector<std::string> results_;
  platform::SpokenStatus* status_ = nullptr;

  QGroupBox* GroupBoxInput = nullptr;
  QGroupBox* GroupBoxCalendar = nullptr;
  QLabel* LabelLongitude = nullptr;
  QLabel* LabelTimeZone = nullptr;
  QLabel* LabelD = nullptr;
  QLabel* LabelM = nullptr;
  QLabel* LabelY = nullptr;
  platform::ResultList* ListBox = nullptr;
  QLabel* LabelAtitude = nullptr;
  platform::PushButton* Button1 = nullptr;
  platform::SpinEdit* EditD = nullptr;
  platform::SpinEdit* EditM = nullptr;
  platform::SpinEdit* EditY = nullptr;
  platform::SpinEdit* EditH = nullptr;
  platform::SpinEdit* EditB5 = nullptr;
  platform::SpinEdit* EditL5 = nullptr;
};

}  // namespace tavrel

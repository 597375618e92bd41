/*
 * Builds a fixed-size window of six number fields, a button and a result list, and runs the
 * almanac engine on what the fields hold. Start-up fills the fields from the saved place and
 * today's date, runs once and writes the results file. Afterwards a field's change or the button
 * clears the results and runs again. The lines gather in results_, from which the list and the
 * spoken announcement are both refreshed. Closing the window saves the place fields, also when the
 * session ends.
 */
#include "almanac/window/sun_window.h"

#include <iostream>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "almanac/files/place_settings.h"
#include "almanac/files/results_file.h"
#include "almanac/input_fields.h"
#include "almanac/window/result_announcement.h"
#include "platform/text/integer_text.h"
#include "platform/widgets/accessible_groups.h"
#include "platform/widgets/error_report.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/result_list.h"
#include "platform/widgets/screen_placement.h"
#include "platform/widgets/spin_edit.h"
#include "platform/widgets/spoken_status.h"
#include "platform/widgets/window_font.h"

namespace tavrel {
namespace {

constexpr QSize kClientSize(503, 271);
constexpr QPoint kPosition(192, 111);
constexpr int kItemHeight = 13;
constexpr int kFontPixels = 11;  // the 8-point sans of the window's description

// The bounds of each field, from the table the command line reads too.
constexpr platform::SpinLimits kLatitude = kInputFields[0];
// The indices follow the order of kInputFields: latitude, longitude, zone, day, month, year. A
// change of that order must be made here too, or a field takes another's bounds.
constexpr platform::SpinLimits kLongitude = kInputFields[1];
constexpr platform::SpinLimits kZone = kInputFields[2];
constexpr platform::SpinLimits kDay = kInputFields[3];
constexpr platform::SpinLimits kMonth = kInputFields[4];
constexpr platform::SpinLimits kYear = kInputFields[5];

std::string Utf8(const QString& text) { return text.toStdString(); }
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The engine gets both the text as it stands in the field and the number the control makes of it.
engine::InputField FieldOf(const platform::SpinEdit* edit) { return {Utf8(edit->text()), edit->value()}; }

}  // namespace

// The order matters: the controls must exist before their signals are connected, and CreateForm
// comes last because it fills the fields and writes to the list and the spoken status.
TSun::TSun(SunEnvironment environment, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      environment_(std::move(environment)) {
  setObjectName("Sun");
  setWindowTitle("Sun");
  platform::ShowAsFrame(*this);
  setFont(platform::WindowFont(kFontPixels));
  setFixedSize(kClientSize);
  move(kPosition);
  // Comes after the size and position are set, since it has to judge the window where it will
  // stand.
  platform::KeepOnScreen(*this);
  createControls();
  wireEvents();
  platform::RunHandler([this] { CreateForm(); });
}

// The widgets are given a parent, which deletes them with itself, so the window needs no clean-up
// of its own. Both groups are created before the tab order, which names their fields.
void TSun::createControls() {
  LabelAtitude = createLabel(this, "LabelAtitude", {8, 8, 109, 13}, "Результаты расчетов");
  ListBox = new platform::ResultList("Пустая строка", this);
  ListBox->setObjectName("ListBox");
  ListBox->setGeometry(8, 24, 297, 193);
  ListBox->setUniformItemSizes(true);
  ListBox->setAccessibleName(LabelAtitude->text());
  LabelAtitude->setBuddy(ListBox);
  status_ = new platform::SpokenStatus(this);
  createInputGroup();
  createCalendarGroup();
  Button1 = new platform::PushButton("Расчитать", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(208, 232, 75, 25);
  // These are window coordinates: the date group starts at (312, 120), so 312 + 104 = 416 puts
  // this field in one column with the month and year fields, which are placed inside the group.
  EditD = platform::CreateSpinEdit(this, "EditD", {416, 132, 41, 22}, kDay, 1, "День");
  // EditD belongs to the window but stands over the date group, in the row of its label.
  EditD->raise();
  platform::ShowInGroup(*EditD, *GroupBoxCalendar);

  // Each call puts its second widget right after its first, so the calls form one chain and must
  // stay in this order. The day field comes last, after the button.
  setTabOrder(EditH, EditB5);
  setTabOrder(EditB5, EditL5);
  setTabOrder(EditL5, EditM);
  setTabOrder(EditM, EditY);
  setTabOrder(EditY, ListBox);
  setTabOrder(ListBox, Button1);
  setTabOrder(Button1, EditD);
  EditH->setFocus();
  EditH->lineEdit()->selectAll();
}

void TSun::createInputGroup() {
  GroupBoxInput = new QGroupBox("Исходные данные", this);
  GroupBoxInput->setObjectName("GroupBoxInput");
  GroupBoxInput->setGeometry(312, 8, 185, 105);
  LabelLongitude = createLabel(GroupBoxInput, "LabelLongitude", {8, 36, 62, 13}, "Координаты");
  LabelTimeZone = createLabel(GroupBoxInput, "LabelTimeZone", {16, 72, 25, 13}, "Зона");
  EditH = platform::CreateSpinEdit(GroupBoxInput, "EditH", {80, 72, 33, 22}, kZone, 3, "Зона");
  EditB5 = platform::CreateSpinEdit(GroupBoxInput, "EditB5", {80, 32, 41, 22}, kLatitude, 69, "Широта");
  EditL5 = platform::CreateSpinEdit(GroupBoxInput, "EditL5", {128, 32, 41, 22}, kLongitude, 33, "Долгота");
}

void TSun::createCalendarGroup() {
  GroupBoxCalendar = new QGroupBox("Дата", this);
  GroupBoxCalendar->setObjectName("GroupBoxCalendar");
  GroupBoxCalendar->setGeometry(312, 120, 185, 97);
  LabelD = createLabel(GroupBoxCalendar, "LabelD", {40, 16, 27, 13}, "День");
  LabelM = createLabel(GroupBoxCalendar, "LabelM", {40, 40, 33, 13}, "Месяц");
  LabelY = createLabel(GroupBoxCalendar, "LabelY", {40, 64, 18, 13}, "Год");
  EditM = platform::CreateSpinEdit(GroupBoxCalendar, "EditM", {104, 35, 41, 22}, kMonth, 1, "Месяц");
  EditY = platform::CreateSpinEdit(GroupBoxCalendar, "EditY", {104, 58, 65, 22}, kYear, 2000, "Год");
}

QLabel* TSun::createLabel(QWidget* parent, const char* name, const QRect& bounds, const char* caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(bounds);
  return label;
}

// The button and the six fields share one handler, so a changed field recalculates at once without
// a click. A new input field must be added to this list to do the same.
void TSun::wireEvents() {
  const auto recalculate = platform::Handled([this] { Button1Click(); });
  connect(Button1, &platform::PushButton::clicked, this, recalculate);
  for (platform::SpinEdit* edit : {EditH, EditB5, EditL5, EditM, EditY, EditD}) {
    connect(edit, &platform::SpinEdit::changed, this, recalculate);
  }
}

// Latitude and longitude go in as the saved texts, while the zone is converted to a number first
// and has its own fallback.
void TSun::CreateForm() {
  const PlaceTexts place = LoadPlace(environment_.Settings.ReadFrom);
  EditB5->setText(FromUtf8(place.Latitude));
  EditL5->setText(FromUtf8(place.Longitude));
  std::int32_t zone = 0;
  try {
    zone = platform::StrToInt(place.Zone);
  } catch (const platform::ConversionError& error) {
    // Reported, then start-up goes on with zone 0 rather than leave the date unset.
    platform::ReportError(error);
  }
  EditH->setValue(zone);

  // Asked once, so that day, month and year belong to one date even when midnight passes
  // meanwhile.
  const QDate today = environment_.Today();
  EditD->setValue(today.day());
  EditM->setValue(today.month());
  EditY->setValue(today.year());

  // Nothing is cleared here, so lines that setting the fields may have produced stay above this
  // run's block and go into the file with it. If the run throws, the save is skipped.
  runAlmanacIntoList(readFields());
  SaveResults(environment_.ResultsFile, results_);
}

void TSun::Button1Click() {
  const engine::AlmanacInput input = readFields();
  results_.clear();
  runAlmanacIntoList(input);
}

void TSun::runAlmanacIntoList(const engine::AlmanacInput& input) {
  // The list shows what the run appended even when it stopped at a fault.
  struct Refresh {
    TSun* window;
    // Runs on a normal return and also while an exception unwinds; the exception then goes on to
    // the caller.
    ~Refresh() { window->refreshList(); }
  } refresh{this};
  engine::RunAlmanac(input, results_);
}

void TSun::refreshList() {
  QStringList lines;
  for (const std::string& line : results_) lines << FromUtf8(line);
  // The chosen row is the last block's first result. With the lines header, rise, empty, header,
  // rise, empty, the last header is row 3 and the chosen row is 4.
  ListBox->setLines(lines, kItemHeight, static_cast<int>(FirstResultRow(results_)));
  // Heard wherever the focus is: what the new block found.
  if (!results_.empty()) status_->say(FromUtf8(ResultAnnouncement(results_)));
}

void TSun::GetDate(engine::AlmanacInput& input) const {
  input.Day = FieldOf(EditD);
  input.Month = FieldOf(EditM);
  input.Year = FieldOf(EditY);
}

void TSun::GetInput(engine::AlmanacInput& input) const {
  input.Latitude = FieldOf(EditB5);
  input.Longitude = FieldOf(EditL5);
  input.Zone = FieldOf(EditH);
}

engine::AlmanacInput TSun::readFields() const {
  engine::AlmanacInput input;
  GetDate(input);
  GetInput(input);
  return input;
}

// Saves the texts as they stand in the fields, in the order latitude, longitude, zone. The place
// read at start-up and the one written here are separate settings and may differ.
void TSun::FormClose() {
  SavePlace(environment_.Settings.SaveTo, {Utf8(EditB5->text()), Utf8(EditL5->text()), Utf8(EditH->text())},
            environment_.Settings.MakeFolders ? MissingFolders::Create : MissingFolders::Fail);
}

void TSun::closeEvent(QCloseEvent* event) {
  // A place that cannot be saved is reported once; the window closes all the same.
  platform::RunHandler([this] { FormClose(); });
  event->accept();
}

void TSun::sessionEnding() {
  // Nobody may be left to close a message box: a place that cannot be saved is reported on standard error.
  const platform::ScopedErrorSink toStandardError(
      [](const std::string& message) { std::cerr << message << '\n'; });
  // Qt calls closeEvent before close() returns, so the place is saved while the standard error
  // sink is still in force.
  close();
  // Also out of a message box's loop, which would keep the program while it shows.
  QCoreApplication::exit(0);
}

}  // namespace tavrel

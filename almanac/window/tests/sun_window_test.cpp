/*
 * Drives a real almanac window through its widgets and compares the list, the two files and the
 * error reports with fixed expectations. Construction already reads the settings, calculates and
 * writes the results, so a test prepares its files first, then builds the window with a fixed
 * date, then types, clicks or closes. The tests share one temporary folder and one list of
 * reports, which are cleared before each test; a sink puts the error messages into that list so
 * that they can be compared.
 */
#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "almanac/files/results_text.h"
#include "almanac/window/sun_window.h"
#include "platform/widgets/error_report.h"
#include "platform/widgets/spin_edit.h"
#include "testing/shown_text.h"

namespace {

using Lines = std::vector<std::string>;

// What latitude 55, longitude 37 and zone -3 give on 21/3/2000. A block is a header, its result
// lines and an empty line; tests that compare with this one have to store that place and start on
// that date.
const Lines kEquinoxBlock = {"Широта: 55 Долгота: 37 Зона: -3 Дата: 21/3/2000",
                             "Восход солнца в  6:31, азимут 88.2", "Заход солнца в 18:48, азимут 272.1", ""};

// Binary mode keeps the \r\n line ends that the comparisons expect. A file that cannot be opened
// reads as an empty string, the same as an empty file.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is closed at the end of the statement, so the bytes are in the file before a
// window is built to read them. Earlier contents are replaced.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Start-up usually leaves two equal blocks in the list, so the four lines of kEquinoxBlock become
// eight.
Lines Twice(const Lines& block) {
  Lines lines = block;
  lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}

// How many of this process's descriptors are open on the file.
int DescriptorsOpenOn(const std::filesystem::path& file) {
  int count = 0;
  // Linux shows each open descriptor of the process as a link in this folder, pointing at the
  // opened file.
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    // With an error code, read_symlink returns an empty path instead of throwing, so an entry that
    // has gone by the time it is read is just not counted.
    if (std::filesystem::read_symlink(fd.path(), error) == file) ++count;
  }
  return count;
}

// Reads the texts back from the list widget, not from results(), so a test can tell whether the
// shown lines match the lines the window holds.
Lines ListItems(const tavrel::TSun& window) {
  Lines lines;
  const auto* list = window.findChild<QListWidget*>("ListBox");
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

}  // namespace

// Qt Test runs the private slots as tests, except init and cleanup, which surround each one, and
// the slots ending in _data, which supply rows to the test of the same name. A helper therefore
// belongs in the plain private part.
class SunWindowTest : public QObject {
  Q_OBJECT

 private:
  // One folder serves the whole run, so whatever a test leaves under a name that init does not
  // clear is still there for the next one.
  QTemporaryDir folder_;
  std::vector<std::string> reports_;
  // Held by pointer so that each test gets a sink of its own. The sink writes into reports_, which
  // is declared before it and so outlives it.
  std::unique_ptr<platform::ScopedErrorSink> sink_;

  std::filesystem::path settings() const {
    return std::filesystem::path(folder_.path().toStdString()) / "config.txt";
  }
  std::filesystem::path results() const {
    return std::filesystem::path(folder_.path().toStdString()) / "DATA.TXT";
  }

  // The window is complete on return: fields filled, list calculated, results written. The date is
  // captured by value because the window keeps the function after this call has ended.
  std::unique_ptr<tavrel::TSun> startOn(QDate today) {
    return std::make_unique<tavrel::TSun>(
        tavrel::SunEnvironment{settings(), results(), [today] { return today; }});
  }

  // Finds the field by object name at any depth, so it does not matter whether the field sits in a
  // group box or directly in the window. A name that matches nothing gives null, which the callers
  // do not expect.
  static platform::SpinEdit* field(const tavrel::TSun& window, const char* name) {
    return window.findChild<platform::SpinEdit*>(name);
  }

 private slots:
  void init() {
    QVERIFY(folder_.isValid());
    // remove_all, because some tests put a folder where the file should be; a path that does not
    // exist is no error.
    std::filesystem::remove_all(settings());
    std::filesystem::remove_all(results());
    reports_.clear();
    sink_ =
        std::make_unique<platform::ScopedErrorSink>([this](const std::string& m) { reports_.push_back(m); });
  }

  // Runs after failed tests too. A window local to the test is already destroyed by then, so
  // messages from its destruction still reach reports_.
  void cleanup() { sink_.reset(); }

  void startUpHoldsTheStoredPlaceTwice() {
    // The key long fills the latitude and ampl the longitude: long=55 comes out as "Широта: 55" in
    // the header.
    WriteBytes(settings(), "[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n");
    const auto window = startOn({2000, 3, 21});
    QCOMPARE(window->results(), Twice(kEquinoxBlock));
    QCOMPARE(ListItems(*window), Twice(kEquinoxBlock));
    // The file has to hold both blocks as well, in the encoding of EncodeResultLines, so list and
    // file are checked against the same lines.
    QCOMPARE(ReadBytes(results()), tavrel::EncodeResultLines(Twice(kEquinoxBlock)));
    QCOMPARE(reports_, std::vector<std::string>{});
  }

  // With no config.txt the place and the zone all read as 0, and no report is expected to be
  // needed for the two blocks to appear.
  void firstStartWithoutSettingsUsesZeros() {
    const auto window = startOn({2000, 1, 1});
    QCOMPARE(field(*window, "EditB5")->text(), QString("0"));
    QCOMPARE(field(*window, "EditL5")->text(), QString("0"));
    QCOMPARE(field(*window, "EditH")->text(), QString("0"));
    const Lines block = {"Широта: 0 Долгота: 0 Зона: 0 Дата: 1/1/2000", "Восход солнца в  6: 0, азимут 113.0",
                         "Заход солнца в 18: 7, азимут 247.0", ""};
    QCOMPARE(window->results(), Twice(block));
  }

  void unchangedDescriptionValuesGiveOneBlock() {
    WriteBytes(settings(), "[main]\r\nlong=69\r\nampl=33\r\nhour=3\r\n");
    const auto window = startOn({2000, 1, 1});
    // Three lines, where a doubled block would have six. The summary takes the place of the rising
    // and setting lines, and its trailing space is part of the text.
    QCOMPARE(window->results(),
             (Lines{"Широта: 69 Долгота: 33 Зона: 3 Дата: 1/1/2000", "Солнце заходит весь день ", ""}));
  }

  void todayBeyondTheYearRangeIsLimited() {
    // Only the year is out of range here: 2150 is cut to 2099 when the date is put into the field.
    const auto window = startOn({2150, 6, 1});
    QCOMPARE(field(*window, "EditY")->text(), QString("2099"));
  }

  void zoneThatIsNoIntegerIsReportedAndStartUpGoesOn() {
    WriteBytes(settings(), "[main]\r\nlong=55\r\nampl=37\r\nhour=\r\n");
    const auto window = startOn({2000, 3, 21});
    // The message quotes the stored text, which is empty here, hence the two adjoining quotes.
    QCOMPARE(reports_, std::vector<std::string>{"'' is not a valid integer value."});
    QCOMPARE(field(*window, "EditH")->text(), QString("0"));
    // The day, the eight lines and the results file show that the steps after the failed zone
    // still ran; the zone counts as 0 in the header.
    QCOMPARE(field(*window, "EditD")->text(), QString("21"));
    QCOMPARE(window->results().size(), std::size_t{8});
    QCOMPARE(window->results().front(), std::string("Широта: 55 Долгота: 37 Зона: 0 Дата: 21/3/2000"));
    QVERIFY(std::filesystem::exists(results()));
  }

  void resultsThatCannotBeCreatedAreReported() {
    // A folder in the file's place stops the creation even when the tests run as root, which a
    // read-only file would not.
    std::filesystem::create_directory(results());
    const auto window = startOn({2000, 3, 21});
    QCOMPARE(reports_, std::vector<std::string>{"Не могу создать файл " + results().string() + "."});
    QCOMPARE(window->results().size(), std::size_t{8});
  }

  void resultsOnAFullDiskAreReportedAndTheListStays() {
    if (!std::filesystem::exists("/dev/full")) QSKIP("no /dev/full to stand for a full disk");
    WriteBytes(settings(), "[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n");
    // /dev/full opens normally and fails on writing, so this reaches the write error and not the
    // "cannot create" message of the test above.
    const tavrel::TSun window({settings(), "/dev/full", [] { return QDate(2000, 3, 21); }});
    QCOMPARE(reports_, std::vector<std::string>{"Ошибка записи потока."});
    // Checked while the window is still alive: the failed write must not leave the file open until
    // the window goes.
    QCOMPARE(DescriptorsOpenOn("/dev/full"), 0);
    QCOMPARE(ListItems(window), Twice(kEquinoxBlock));
  }

  void typingRecalculatesAtEachKeystrokeAndLeavingLimits() {
    WriteBytes(settings(), "[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n");
    const auto window = startOn({2000, 3, 21});
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* latitude = field(*window, "EditB5");
    latitude->setFocus();
    // With the old text selected the 9 replaces 55; otherwise it would be added to it.
    latitude->lineEdit()->selectAll();
    QTest::keyClick(latitude->lineEdit(), Qt::Key_9);
    QCOMPARE(window->results().front(), std::string("Широта: 9 Долгота: 37 Зона: -3 Дата: 21/3/2000"));
    QTest::keyClick(latitude->lineEdit(), Qt::Key_5);
    // While typing, 95 goes into the calculation although it is beyond the limit. Tab leaves the
    // field, which cuts it to 90, and that change recalculates once more.
    QCOMPARE(window->results().front(), std::string("Широта: 95 Долгота: 37 Зона: -3 Дата: 21/3/2000"));
    QTest::keyClick(latitude->lineEdit(), Qt::Key_Tab);
    QCOMPARE(latitude->text(), QString("90"));
    QCOMPARE(window->results().front(), std::string("Широта: 90 Долгота: 37 Зона: -3 Дата: 21/3/2000"));
  }

  void faultInARecalculationIsReportedAndLeavesTheHeader() {
    WriteBytes(settings(), "[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n");
    const auto window = startOn({2000, 1, 1});
    // Setting the text directly skips the limit applied on leaving, so the year reaches the
    // almanac as it is. The list is emptied first and the header added before the fault, which
    // leaves exactly one line of the new block.
    field(*window, "EditY")->setText("2000000");
    QCOMPARE(reports_, std::vector<std::string>{"Invalid floating point operation."});
    QCOMPARE(ListItems(*window), Lines{"Широта: 55 Долгота: 37 Зона: -3 Дата: 1/1/2000000"});
  }

  void buttonShowsOneBlock() {
    WriteBytes(settings(), "[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n");
    const auto window = startOn({2000, 3, 21});
    QTest::mouseClick(window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    // The click empties the list before it calculates, so the two start-up blocks give way to a
    // single one.
    QCOMPARE(window->results(), kEquinoxBlock);
  }

  void closeSavesTheFieldTexts() {
    WriteBytes(settings(), "; kept\r\n[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n");
    auto window = startOn({2000, 3, 21});
    window->show();
    // Neither text is a number, and both must be saved as they stand, not as a value or a limit.
    // The comment line, the untouched ampl and the \r\n line ends survive the rewrite.
    field(*window, "EditH")->setText("");
    field(*window, "EditB5")->setText("-");
    QVERIFY(window->close());
    QCOMPARE(ReadBytes(settings()), std::string("; kept\r\n[main]\r\nlong=-\r\nampl=37\r\nhour=\r\n"));
  }

  // A FIFO or another user's link where config.txt or DATA.TXT should be: nothing waits on it, nothing is
  // written through it, and each refusal is the error the window reports for any file it cannot write.
  void hostileFilesAreRefusedWithoutWaiting_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    // True when the refusal is due during construction, as for DATA.TXT, which is written at
    // start; false for config.txt, which is written at close.
    QTest::addColumn<bool>("atStart");
    QTest::newRow("settings that are a FIFO read as none, refused at close") << "config.txt"
                                                                             << "fifo" << false;
    QTest::newRow("results that are a FIFO refused at start") << "DATA.TXT"
                                                              << "fifo" << true;
    QTest::newRow("settings through another user's link in a sticky folder refused at close")
        << "config.txt"
        << "planted link" << false;
    QTest::newRow("results through another user's link in a sticky folder refused at start")
        << "DATA.TXT"
        << "planted link" << true;
  }

  void hostileFilesAreRefusedWithoutWaiting() {
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(bool, atStart);
    const std::filesystem::path folder = folder_.path().toStdString();
    const std::filesystem::path shared = folder / "shared";
    const std::filesystem::path precious = folder / "precious.txt";
    std::filesystem::path hostile = folder / file.toStdString();
    if (kind == "fifo") {
      // Opening a FIFO normally waits for the other end, and nobody opens it here, so a window
      // that waited would hang the test.
      QCOMPARE(::mkfifo(hostile.c_str(), 0600), 0);
    } else {
      if (::geteuid() != 0) QSKIP("only root can make another user's link");
      // A shared folder like /tmp, and in it a link of someone who is neither the runner nor its owner.
      std::filesystem::create_directory(shared);
      // Three different users are needed: root runs the test, user 2 owns the folder and user 1
      // the link. Mode 01777 makes the folder writable for everyone, with the sticky bit.
      QCOMPARE(::chown(shared.c_str(), 2, 2), 0);
      QCOMPARE(::chmod(shared.c_str(), 01777), 0);
      WriteBytes(precious, "precious");
      hostile = shared / file.toStdString();
      std::filesystem::create_symlink(precious, hostile);
      // lchown changes the owner of the link itself; chown would follow it and change
      // precious.txt.
      QCOMPARE(::lchown(hostile.c_str(), 1, 1), 0);
    }
    const bool isResults = file == "DATA.TXT";
    // Just one of the two paths is the refused one. The other is an ordinary file, so a single
    // report can be expected.
    auto window = std::make_unique<tavrel::TSun>(tavrel::SunEnvironment{isResults ? settings() : hostile,
                                                                        isResults ? hostile : results(),
                                                                        [] { return QDate(2000, 3, 21); }});
    QCOMPARE(field(*window, "EditB5")->text(), QString("0"));
    const std::string refusal = isResults ? "Не могу создать файл " + hostile.string() + "."
                                          : "Не могу записать в " + hostile.string() + ".";
    QCOMPARE(reports_, atStart ? std::vector<std::string>{refusal} : std::vector<std::string>{});
    window->show();
    QVERIFY(window->close());
    // After closing, each row has exactly one report: the results row gains none, and the settings
    // row gets its first.
    QCOMPARE(reports_, std::vector<std::string>{refusal});
    if (kind == "planted link") {
      // Neither the target nor the link may change: a save that replaced the link with a new file
      // would leave the target intact but fail the second check.
      QCOMPARE(ReadBytes(precious), std::string("precious"));
      QVERIFY(std::filesystem::is_symlink(hostile));
    }
    // init does not know the shared folder, so it has to go here. remove_all deletes the link in
    // it and does not follow it.
    std::filesystem::remove_all(shared);
    std::filesystem::remove_all(folder / "config.txt");
  }

  void closeThatCannotSaveReportsOnceAndCloses() {
    std::filesystem::create_directory(settings());
    auto window = startOn({2000, 3, 21});
    window->show();
    QVERIFY(window->close());
    // The single entry shows that the failure is told once, and the window must still close
    // instead of holding the user back.
    QCOMPARE(reports_, std::vector<std::string>{"Не могу записать в " + settings().string() + "."});
    QVERIFY(!window->isVisible());
  }

  void sessionEndSavesThePlaceAndCloses() {
    WriteBytes(settings(), "[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n");
    auto window = startOn({2000, 3, 21});
    window->show();
    // The new zone is only in the field, so -11 in the file proves that ending the session saves
    // as closing does.
    field(*window, "EditH")->setText("-11");
    window->sessionEnding();
    QVERIFY(!window->isVisible());
    QCOMPARE(ReadBytes(settings()), std::string("[main]\r\nlong=55\r\nampl=37\r\nhour=-11\r\n"));
  }

  // No box at the end of a session: nobody may be left to close it.
  void sessionEndThatCannotSaveShowsNoBox() {
    // The same obstacle as in closeThatCannotSaveReportsOnceAndCloses, but here the list of
    // reports has to stay empty.
    std::filesystem::create_directory(settings());
    auto window = startOn({2000, 3, 21});
    window->show();
    window->sessionEnding();
    QVERIFY(!window->isVisible());
    QCOMPARE(reports_, std::vector<std::string>{});
  }

  void enterAndSpacePressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    // Qt gives the two Enter keys different codes, so a button that handles one need not handle
    // the other.
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }

  void enterAndSpacePressTheFocusedButton() {
    QFETCH(int, key);
    WriteBytes(settings(), "[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n");
    const auto window = startOn({2000, 3, 21});
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* button = window->findChild<QPushButton*>("Button1");
    button->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::keyClick(button, Qt::Key(key));
    // The count is what would show a key that presses twice: the list is emptied for each run, so
    // two clicks would also leave one block.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(window->results(), kEquinoxBlock);
  }

  void everyFieldShowsItsWidestText_data() {
    // Each text must lie within its field's limits as well, since the test leaves the field before
    // it compares.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("zone, lowest") << "EditH"
                                  << "-12";
    QTest::newRow("zone, highest") << "EditH"
                                   << "14";
    QTest::newRow("latitude") << "EditB5"
                              << "90";
    QTest::newRow("longitude") << "EditL5"
                               << "180";
    QTest::newRow("day") << "EditD"
                         << "31";
    QTest::newRow("month") << "EditM"
                           << "12";
    QTest::newRow("year") << "EditY"
                          << "2099";
  }

  void everyFieldShowsItsWidestText() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    const auto window = startOn({2000, 3, 21});
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    platform::SpinEdit* edit = field(*window, qPrintable(name));
    edit->setFocus();
    QTest::keyClick(edit->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit->lineEdit(), text);
    // Moving the focus away applies the limits, so the next check also proves that the typed
    // number was not cut back.
    window->findChild<QPushButton*>("Button1")->setFocus(Qt::TabFocusReason);
    QCOMPARE(edit->text(), text);
    test_support::CompareShownText(*edit);
  }

  void everyFieldHasItsOwnAccessibleName() {
    const auto window = startOn({2000, 3, 21});
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The order is that of the Tab key from the initial focus, EditH. Focus lies on the line edit
    // inside each field, so the name has to be set there and not just on the surrounding widget.
    const char* names[] = {"Зона", "Широта", "Долгота", "Месяц", "Год"};
    for (const char* name : names) {
      QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
      QVERIFY(focused != nullptr);
      QCOMPARE(focused->text(QAccessible::Name), QString(name));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // In the tab order the day comes after the list and the button, so it is asked directly.
    platform::SpinEdit* day = field(*window, "EditD");
    QCOMPARE(QAccessible::queryAccessibleInterface(day->lineEdit())->text(QAccessible::Name),
             QString("День"));
    const auto arrowName = [day](const char* arrow) {
      return QAccessible::queryAccessibleInterface(day->findChild<QWidget*>(arrow))->text(QAccessible::Name);
    };
    QCOMPARE(arrowName("upButton"), QString("Увеличить"));
    QCOMPARE(arrowName("downButton"), QString("Уменьшить"));
    // The list by its caption, so that a screen reader says what the lines are.
    QCOMPARE(QAccessible::queryAccessibleInterface(window->findChild<QListWidget*>("ListBox"))
                 ->text(QAccessible::Name),
             QString("Результаты расчетов"));
  }

  // A frame named by its title; the day field, the window's own, inside the date group where it stands.
  void screenReaderTreeFollowsTheScreen() {
    const auto window = startOn({2000, 3, 21});
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QString("Sun"));
    QAccessibleInterface* day = QAccessible::queryAccessibleInterface(field(*window, "EditD"));
    QAccessibleInterface* group =
        QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("GroupBoxCalendar"));
    // The widget parent of EditD is the window, so the group as accessible parent has to be
    // arranged specially. Both directions are checked, and the frame must not list the day a
    // second time.
    QCOMPARE(day->parent(), group);
    QCOMPARE(group->text(QAccessible::Name), QString("Дата"));
    QVERIFY(group->indexOfChild(day) >= 0);
    QCOMPARE(group->child(group->indexOfChild(day)), day);
    QCOMPARE(frame->indexOfChild(day), -1);
    QCOMPARE(frame->indexOfChild(group) >= 0, true);
  }

  void layoutFollowsTheDescription() {
    const auto window = startOn({2000, 3, 21});
    QCOMPARE(window->windowTitle(), QString("Sun"));
    QCOMPARE(window->size(), QSize(503, 271));
    // Geometry is relative to the parent widget, so a field moved into another parent would need
    // other numbers to stay in the same place on the screen.
    QCOMPARE(window->findChild<QListWidget*>("ListBox")->geometry(), QRect(8, 24, 297, 193));
    QCOMPARE(field(*window, "EditD")->parentWidget(), static_cast<QWidget*>(window.get()));
    QCOMPARE(field(*window, "EditM")->parentWidget()->objectName(), QString("GroupBoxCalendar"));
    QCOMPARE(field(*window, "EditH")->geometry(), QRect(80, 72, 33, 22));
  }

  void tabOrderAndInitialFocusFollowTheDescription() {
    const auto window = startOn({2000, 3, 21});
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The initial focus selects the whole text, so the first key typed replaces the 0.
    QCOMPARE(field(*window, "EditH")->lineEdit()->selectedText(), QString("0"));
    // Eight stops, then the first again, which shows that the order closes into a ring.
    const char* tabOrder[] = {"EditH",   "EditB5",  "EditL5", "EditM", "EditY",
                              "ListBox", "Button1", "EditD",  "EditH"};
    for (const char* name : tabOrder) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus != nullptr);
      // In a spin field the focus is on the inner line edit, so the name is that of its parent;
      // the list and the button take the focus themselves.
      const QWidget* owner = qobject_cast<QLineEdit*>(focus) ? focus->parentWidget() : focus;
      QCOMPARE(owner->objectName(), QString(name));
      QTest::keyClick(focus, Qt::Key_Tab);
    }
  }
};

// Supplies main with the application object that widgets need. The generated moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SunWindowTest)
#include "sun_window_test.moc"

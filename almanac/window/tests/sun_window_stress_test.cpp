#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "almanac/window/sun_window.h"
#include "engine/almanac_run.h"
#include "platform/arithmetic/float_fault.h"
#include "platform/widgets/error_report.h"
#include "platform/widgets/spin_edit.h"
#include "testing/resident_memory.h"

namespace {

constexpr int kWarmUpRecalculations = 1000;
constexpr int kRecalculations = 10000;
constexpr int kCheckEvery = 1000;  // recalculations
constexpr long kAllowedGrowthKb = 1024;
constexpr int kLongestTypedText = 3;  // characters; longer numbers would only be cut back

const char* const kFieldNames[] = {"EditB5", "EditL5", "EditH", "EditD", "EditM", "EditY"};

// Texts a user might paste, which no key filter sees.
const char* const kPastedTexts[] = {"", "-", "+7", " 12", "0x1F", "$0A", "abc", "1e3", "-45", "2100"};

platform::SpinEdit* Field(const tavrel::TSun& window, const char* name) {
  return window.findChild<platform::SpinEdit*>(name);
}

engine::InputField FieldInput(const tavrel::TSun& window, const char* name) {
  const platform::SpinEdit* edit = Field(window, name);
  return {edit->text().toStdString(), edit->value()};
}

// The lines a fresh run makes of what the fields show now.
std::vector<std::string> FreshRun(const tavrel::TSun& window) {
  const engine::AlmanacInput input{FieldInput(window, "EditB5"), FieldInput(window, "EditL5"),
                                   FieldInput(window, "EditH"),  FieldInput(window, "EditD"),
                                   FieldInput(window, "EditM"),  FieldInput(window, "EditY")};
  std::vector<std::string> lines;
  try {
    engine::RunAlmanac(input, lines);
  } catch (const platform::FloatFault&) {
    // The window keeps the lines made before a fault, and so does this run.
  }
  return lines;
}

// One thing a user does in the focused line edit: mostly keys, now and then a paste.
void ActOn(QLineEdit* edit, std::minstd_rand& random) {
  const unsigned choice = random() % 100;
  if (choice < 50) {
    const bool room = edit->text().size() < kLongestTypedText || edit->hasSelectedText();
    if (room)
      QTest::keyClick(edit, static_cast<char>('0' + random() % 10));
    else
      QTest::keyClick(edit, Qt::Key_Backspace);
  } else if (choice < 62) {
    QTest::keyClick(edit, Qt::Key_Backspace);
  } else if (choice < 74) {
    QTest::keyClick(edit, Qt::Key_Up);
  } else if (choice < 86) {
    QTest::keyClick(edit, Qt::Key_Down);
  } else if (choice < 89) {
    QTest::keyClick(edit, '-');
  } else if (choice < 91) {
    edit->setText(kPastedTexts[random() % std::size(kPastedTexts)]);
  } else {
    // Leaving limits the number; the window may draw meanwhile, as between a user's keys.
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
}

}  // namespace

class SunWindowStressTest : public QObject {
  Q_OBJECT

 private slots:
  // Ten thousand recalculations as typing makes them, in every field: at each
  // check, and at the end, the list is what a fresh run of the fields makes,
  // and memory stays where it was after the warm-up.
  void recalculatesTenThousandTimesWithFlatMemory() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::filesystem::path path = folder.path().toStdString();
    std::vector<std::string> reports;
    const platform::ScopedErrorSink sink(
        [&reports](const std::string& message) { reports.push_back(message); });
    tavrel::TSun window({path / "config.txt", path / "DATA.TXT", [] { return QDate(2000, 3, 21); }});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    int recalculations = 0;
    const auto count = [&recalculations] { ++recalculations; };
    for (const char* name : kFieldNames)
      connect(Field(window, name), &platform::SpinEdit::changed, this, count);
    auto* button = window.findChild<QPushButton*>("Button1");
    connect(button, &QPushButton::clicked, this, count);

    std::minstd_rand random(20000321);
    long afterWarmUpKb = 0;
    int nextCheck = kCheckEvery;
    while (recalculations < kRecalculations) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus != nullptr);
      if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        ActOn(edit, random);
      } else {
        // On the button a space clicks it now and then; the list is only passed over.
        QTest::keyClick(focus, focus == button && random() % 2 == 0 ? Qt::Key_Space : Qt::Key_Tab);
      }
      if (afterWarmUpKb == 0 && recalculations >= kWarmUpRecalculations)
        afterWarmUpKb = testing_support::ResidentMemoryKb();
      if (recalculations >= nextCheck) {
        QCOMPARE(window.results(), FreshRun(window));
        nextCheck += kCheckEvery;
      }
    }
    QCOMPARE(window.results(), FreshRun(window));
    const auto* list = window.findChild<QListWidget*>("ListBox");
    QCOMPARE(list->count(), static_cast<int>(window.results().size()));
    QCOMPARE(list->item(0)->text().toStdString(), window.results().front());
    const long growthKb = testing_support::ResidentMemoryKb() - afterWarmUpKb;
    qInfo("%d recalculations, %zu reports; resident memory grew by %ld kB after the warm-up", recalculations,
          reports.size(), growthKb);
#ifndef SUNRISE_SANITIZED
    QVERIFY2(growthKb < kAllowedGrowthKb, qPrintable(QString("grew by %1 kB").arg(growthKb)));
#endif
  }
};

QTEST_MAIN(SunWindowStressTest)
#include "sun_window_stress_test.moc"

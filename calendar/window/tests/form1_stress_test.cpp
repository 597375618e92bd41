#include "calendar/window/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <string>

#include "calendar/estimate/estimate.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/month_calendar.h"
#include "platform/widgets/spin_edit.h"
#include "testing/resident_memory.h"

namespace {

constexpr int kWarmUpRuns = 1000;
constexpr int kRuns = 10000;
constexpr long kAllowedGrowthKb = 1024;

}  // namespace

class Form1StressTest : public QObject {
  Q_OBJECT

 private slots:
  // Ten thousand recalculations as a user makes them: typed degrees, hemisphere
  // switches and calendar dates; the last lines are those of the estimate, and
  // memory stays where it was after the warm-up.
  void recalculatesTenThousandTimesWithFlatMemory() {
    ombrin::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLineEdit* degrees = form.findChild<platform::SpinEdit*>("SpinEdit1")->lineEdit();
    long afterWarmUp = 0;
    for (int run = 0; run < kRuns; ++run) {
      if (run == kWarmUpRuns) afterWarmUp = testing_support::ResidentMemoryKb();
      // Into the degrees field, typing, and out of it again, as a user moves through the fields.
      form.findChild<platform::SpinEdit*>("SpinEdit1")->setFocus(Qt::TabFocusReason);
      QTest::keyClicks(degrees, QString::number(run % 80));
      form.findChild<platform::SpinEdit*>("SpinEdit3")->setFocus(Qt::TabFocusReason);
      form.findChild<platform::ComboBox*>("ComboBox1")->setEditText(run % 2 == 0 ? "N" : "S");
      form.findChild<platform::MonthCalendar*>("Calendar1")
          ->setSelectedDate(QDate(2003, 1, 1).addDays(run % 365));
      form.Calendar1Change();
    }
    const int last = kRuns - 1;
    const QDate date = QDate(2003, 1, 1).addDays(last % 365);
    const ombrin::SunLines expected = ombrin::EstimateSunriseSunset(
        {{date.day(), date.month(), date.year()}, last % 80, 0, last % 2 == 0 ? "N" : "S", 32, 0, "E"});
    QCOMPARE(form.findChild<QLabel*>("StaticText1")->text().toStdString(), expected.Sunrise);
    QCOMPARE(form.findChild<QLabel*>("StaticText2")->text().toStdString(), expected.Sunset);
    const long growthKb = testing_support::ResidentMemoryKb() - afterWarmUp;
    qInfo("resident memory grew by %ld kB after the warm-up", growthKb);
#ifndef SUNRISE_SANITIZED
    QVERIFY(growthKb < kAllowedGrowthKb);
#endif
  }
};

QTEST_MAIN(Form1StressTest)
#include "form1_stress_test.moc"

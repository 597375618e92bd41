#include "platform/widgets/screen_placement.h"

#include <QScreen>
#include <QtTest>

class ScreenPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  // Rows in the screen's available area (A), a window of the given size at the given place.
  void keepOnScreen_data() {
    QTest::addColumn<QPoint>("place");  // from A's top left
    QTest::addColumn<QSize>("size");    // beyond A's size
    QTest::addColumn<QPoint>("kept");   // from A's top left
    QTest::newRow("fits: stays") << QPoint(192, 111) << QSize(-400, -300) << QPoint(192, 111);
    QTest::newRow("past the right edge: moved left to it")
        << QPoint(192, 111) << QSize(-100, -300) << QPoint(100, 111);
    QTest::newRow("past the bottom edge: moved up to it")
        << QPoint(10, 200) << QSize(-100, -100) << QPoint(10, 100);
    QTest::newRow("left of the area: moved right") << QPoint(-50, 20) << QSize(-300, -300) << QPoint(0, 20);
    QTest::newRow("larger than the area: its top left corner in it")
        << QPoint(50, 50) << QSize(40, 40) << QPoint(0, 0);
  }

  void keepOnScreen() {
    QFETCH(QPoint, place);
    QFETCH(QSize, size);
    QFETCH(QPoint, kept);
    QWidget window;
    const QRect area = window.screen()->availableGeometry();
    window.setFixedSize(area.size() + size);
    window.move(area.topLeft() + place);
    platform::KeepOnScreen(window);
    QCOMPARE(window.pos(), area.topLeft() + kept);
  }
};

QTEST_MAIN(ScreenPlacementTest)
#include "screen_placement_test.moc"

/*
 * Checks where a window is put so that it stays within a screen's area: once with a real widget on
 * the screen of the run, once on plain rectangles, and once for the frame's margins at a scale. A
 * place that fits is kept, an overhang is moved back by just its excess, and a window too large in
 * either direction goes to the top left corner.
 */
#include "platform/widgets/screen_placement.h"

#include <QScreen>
#include <QtTest>

class ScreenPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  // Rows in the screen's available area (A), a window of the given size at the given place.
  void keepOnScreen_data() {
    QTest::addColumn<QPoint>("place");  // from A's top left
    // Added to the area's size, so the rows hold on any screen large enough: (-100, -300) is a
    // window 100 narrower and 300 lower than the area.
    QTest::addColumn<QSize>("size");    // beyond A's size
    QTest::addColumn<QPoint>("kept");   // from A's top left
    QTest::newRow("fits: stays") << QPoint(192, 111) << QSize(-400, -300) << QPoint(192, 111);
    // The window is 100 narrower than the area, so 100 is the furthest left edge that keeps its
    // right edge inside.
    QTest::newRow("past the right edge: moved left to it")
        << QPoint(192, 111) << QSize(-100, -300) << QPoint(100, 111);
    QTest::newRow("past the bottom edge: moved up to it")
        << QPoint(10, 200) << QSize(-100, -100) << QPoint(10, 100);
    QTest::newRow("left of the area: moved right") << QPoint(-50, 20) << QSize(-300, -300) << QPoint(0, 20);
    QTest::newRow("larger than the area: its top left corner in it")
        << QPoint(50, 50) << QSize(40, 40) << QPoint(0, 0);
    // The height would fit at 50, yet the top goes to 0 as well: one side too large decides both
    // coordinates.
    QTest::newRow("wider than the area, not taller: at its top left all the same")
        << QPoint(50, 50) << QSize(40, -300) << QPoint(0, 0);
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

  // The frame, title bar included, in the area (A: 426 x 341, 1280 x 1024 at scale 3): rows in A's
  // coordinates.
  void frameOnScreen_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("kept");
    QTest::newRow("fits: stays") << QRect(10, 20, 194, 276) << QPoint(10, 20);
    // 73 + 276 = 349 is 8 past the bottom at 341, so the top goes up to 65.
    QTest::newRow("its title bar past the bottom: up by it") << QRect(191, 73, 194, 276) << QPoint(191, 65);
    QTest::newRow("past the right and the bottom") << QRect(300, 300, 194, 276) << QPoint(232, 65);
    // Only 9 up would cure the bottom, 70 + 280 = 350 against 341, but the excess width sends it
    // to the corner.
    QTest::newRow("wider than the area: at its top left") << QRect(191, 70, 505, 280) << QPoint(0, 0);
  }

  void frameOnScreen() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, kept);
    const QRect area(0, 0, 426, 341);
    QCOMPARE(platform::FrameOnScreen(frame, area), QRect(kept, frame.size()));
  }

  void frameMarginsAtLeast_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QMargins>("margins");
    QTest::newRow("scale 1: as drawn") << 1.0 << QMargins(1, 20, 1, 1);
    // 20 pixels at scale 3 are 6.67 units, given as 7; one more makes 8, and the sides given as 0
    // become 1.
    QTest::newRow("scale 3: one more on every side, for 20 pixels given as 7") << 3.0 << QMargins(1, 8, 1, 1);
  }

  void frameMarginsAtLeast() {
    QFETCH(double, ratio);
    QFETCH(QMargins, margins);
    const QMargins given = ratio == 1.0 ? QMargins(1, 20, 1, 1) : QMargins(0, 7, 0, 0);
    QCOMPARE(platform::FrameMarginsAtLeast(given, ratio), margins);
  }
};

QTEST_MAIN(ScreenPlacementTest)
#include "screen_placement_test.moc"

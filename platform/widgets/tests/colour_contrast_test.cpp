/*
 * Checks with data rows that ContrastRatio() gives the expected ratio whichever colour comes
 * first, and that Legible() returns an ink that reaches the wanted ratio on its background.
 */
#include "platform/widgets/colour_contrast.h"

#include <QtTest>

class ColourContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void contrastRatio_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white, the most") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same colour, the least")
        << QColor(0x30, 0x8c, 0xc6) << QColor(0x30, 0x8c, 0xc6) << 1.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.54;
  }

  void contrastRatio() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // The rows give rounded ratios, so 4.54 accepts what lies between 4.53 and 4.55.
    QVERIFY2(qAbs(platform::ContrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(platform::ContrastRatio(first, second))));
  }

  void legible_data() {
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("kept");
    QTest::newRow("enough already: the ink itself") << QColor(Qt::black) << QColor(Qt::white) << 4.5 << true;
    QTest::newRow("a light blue on white: darkened")
        << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::white) << 4.5 << false;
    QTest::newRow("a dark grey on near-black: lightened")
        << QColor(0x35, 0x35, 0x35) << QColor(0x2a, 0x2a, 0x2a) << 3.0 << false;
    // Ink and background start equal, at a ratio of 1, so the whole contrast has to come from the
    // change.
    QTest::newRow("a middle grey can reach 4.5 on it")
        << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 4.5 << false;
  }

  void legible() {
    QFETCH(QColor, ink);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QFETCH(bool, kept);
    const QColor legible = platform::Legible(ink, background, ratio);
    QVERIFY(platform::ContrastRatio(legible, background) >= ratio);
    // Works both ways: an ink that was strong enough must come back unchanged, and one that was
    // not must differ.
    QCOMPARE(legible == ink, kept);
  }
};

QTEST_MAIN(ColourContrastTest)
#include "colour_contrast_test.moc"

/*
 * Checks the contrast arithmetic and the two corrections built on it, for a single ink and for a
 * whole palette. The expected ratios run from 1 to 21, and the corrections are measured with the
 * same ContrastRatio that the first test pins to known values. Both corrections are held to two
 * rules: the result reaches the ratio asked for, and what reached it before is returned unchanged.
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
    // In WCAG's formula white has luminance 1 and black 0: (1 + 0.05) / (0 + 0.05) = 21.
    QTest::newRow("black on white, the most") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same colour, the least")
        << QColor(0x30, 0x8c, 0xc6) << QColor(0x30, 0x8c, 0xc6) << 1.0;
    // The lighter colour comes first here and the darker one in the first row, so the ratio must
    // not depend on the order.
    QTest::newRow("either order") << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.54;
  }

  void contrastRatio() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // The expected ratios are rounded to two decimals, hence the tolerance.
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
    // On this ground even black gives only about 1.5:1, so 3:1 can be reached by lightening alone.
    QTest::newRow("a dark grey on near-black: lightened")
        << QColor(0x35, 0x35, 0x35) << QColor(0x2a, 0x2a, 0x2a) << 3.0 << false;
    // Ink and ground start equal, at 1:1. White on this grey gives about 4.48:1 and black about
    // 4.69:1, so only the way to black reaches 4.5; a choice of lightening would fall just short.
    QTest::newRow("a middle grey can reach 4.5 on it")
        << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 4.5 << false;
  }

  void legible() {
    QFETCH(QColor, ink);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QFETCH(bool, kept);
    const QColor legible = platform::Legible(ink, background, ratio);
    // No tolerance here: an ink that rounding leaves a hair under the ratio fails.
    QVERIFY(platform::ContrastRatio(legible, background) >= ratio);
    // Compared both ways: an ink that is legible must come back equal, and one that is not must
    // come back changed.
    QCOMPARE(legible == ink, kept);
  }

  void legiblePalette_data() {
    QTest::addColumn<QPalette>("palette");
    QPalette pale;  // the default, whose highlight under white text is 3.69:1
    pale.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    pale.setColor(QPalette::HighlightedText, Qt::white);
    // All four pairs start too weak, from about 2.1:1 for the button's text to about 2.7:1 for the
    // highlighted one.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x42, 0x42, 0x45));
    dark.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0x60, 0x60, 0x60));
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::ButtonText, QColor(0x70, 0x70, 0x70));
    dark.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    dark.setColor(QPalette::HighlightedText, QColor(0xdd, 0xdd, 0xdd));
    // The two arguments are the button and the window colour; Qt works out the other roles from
    // them. The highlight is then set by hand, black on yellow at about 19.6:1.
    QPalette highContrast(Qt::white, Qt::black);
    highContrast.setColor(QPalette::Highlight, Qt::yellow);
    highContrast.setColor(QPalette::HighlightedText, Qt::black);
    QTest::newRow("default: the highlight deepened") << pale;
    QTest::newRow("dark with dim texts: each lightened") << dark;
    QTest::newRow("high contrast: kept") << highContrast;
  }

  void legiblePalette() {
    QFETCH(QPalette, palette);
    const QPalette legible = platform::LegiblePalette(palette);
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Text, QPalette::Base},
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight}};
    // setColor without a group sets a role in every group, so both groups are given the same
    // colours; the disabled one is not compared.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      for (const auto& [text, background] : pairs) {
        const double ratio =
            platform::ContrastRatio(legible.color(group, text), legible.color(group, background));
        // The roles are printed as their enum numbers.
        QVERIFY2(ratio >= 4.5, qPrintable(QString("%1 on %2: %3:1").arg(text).arg(background).arg(ratio)));
        // What is legible already stays as the scheme gives it.
        if (platform::ContrastRatio(palette.color(group, text), palette.color(group, background)) >= 4.5) {
          QCOMPARE(legible.color(group, text), palette.color(group, text));
          QCOMPARE(legible.color(group, background), palette.color(group, background));
        }
      }
      // The selected text keeps its ink; its background gives way.
      QCOMPARE(legible.color(group, QPalette::HighlightedText),
               palette.color(group, QPalette::HighlightedText));
    }
  }
};

QTEST_MAIN(ColourContrastTest)
#include "colour_contrast_test.moc"

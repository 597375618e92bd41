#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "platform/widgets/spin_edit.h"

namespace test_support {

// QLineEdit keeps this many pixels on either side of its text, inside its text margins.
constexpr int kLineEditOwnMargin = 2;

// A field that is not being edited shows its whole text: the text's width in the
// field's font, with the pixel of the cursor that QLineEdit keeps beside it,
// fits the width the field shows, and the field looks as a wider one showing
// the same text, so that nothing is scrolled out of sight.
inline void CompareShownText(const platform::SpinEdit& field) {
  QLineEdit& edit = *field.lineEdit();
  QVERIFY(!edit.hasFocus());
  const int shown = edit.contentsRect().marginsRemoved(edit.textMargins()).width() - 2 * kLineEditOwnMargin;
  const int needed = QFontMetrics(edit.font()).horizontalAdvance(edit.text()) + 1;
  QVERIFY2(needed <= shown, qPrintable(QString("\"%1\" needs %2 px, %3 shows %4 px")
                                           .arg(edit.text())
                                           .arg(needed)
                                           .arg(field.objectName())
                                           .arg(shown)));

  platform::SpinEdit wide;
  wide.setFont(field.font());
  wide.setText(edit.text());
  wide.resize(field.width() + 100, field.height());
  const QImage seen = edit.grab().toImage();
  const QImage whole = wide.lineEdit()->grab().toImage().copy(0, 0, seen.width(), seen.height());
  QCOMPARE(seen, whole);
}

}  // namespace test_support

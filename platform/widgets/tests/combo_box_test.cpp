/*
 * Drives a combo box through its list, its keys and direct assignment, and compares the number of
 * changed signals and the text left behind. Each row runs on a fresh, focused box with the items N
 * and S. Choosing the item already shown counts as a change, while opening and closing the list
 * does not. A last test reads the name and the value through Qt's accessibility interface.
 */
#include "platform/widgets/combo_box.h"

#include <functional>

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Action = std::function<void(platform::ComboBox&)>;

// Takes the row with Return in the open list, so the choice passes through the popup as a user's
// does.
void ChooseFromTheList(platform::ComboBox& combo, int row) {
  combo.showPopup();
  QAbstractItemView* list = combo.view();
  list->setCurrentIndex(list->model()->index(row, 0));
  QTest::keyClick(list, Qt::Key_Return);
}

}  // namespace

// Makes Action usable as a column type; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Action)

class ComboBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void oneChangePerEditOrChoice_data() {
    QTest::addColumn<QString>("before");  // the text typed over the shown item "N" first, if any
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("changes");
    QTest::addColumn<QString>("text");
    const auto choose = [](int row) {
      // Wrapped in Action because a row takes the type of what is streamed into it, and a bare
      // lambda would not match the column.
      return Action([row](platform::ComboBox& c) { ChooseFromTheList(c, row); });
    };
    const auto key = [](Qt::Key k) { return Action([k](platform::ComboBox& c) { QTest::keyClick(&c, k); }); };
    QTest::newRow("the shown item chosen again") << "" << choose(0) << 1 << "N";
    QTest::newRow("the other item chosen") << "" << choose(1) << 1 << "S";
    QTest::newRow("the shown item chosen over a typed text") << "s" << choose(0) << 1 << "N";
    QTest::newRow("the arrow key to the next item") << "" << key(Qt::Key_Down) << 1 << "S";
    QTest::newRow("the arrow key past the first item") << "" << key(Qt::Key_Up) << 0 << "N";
    // A key without Shift types a small letter, here after the N.
    QTest::newRow("a typed character") << "" << key(Qt::Key_S) << 1 << "Ns";
    QTest::newRow("Enter on a typed item's text") << "S" << key(Qt::Key_Return) << 0 << "S";
    QTest::newRow("a text assigned") << "" << Action([](platform::ComboBox& c) { c.setEditText("W"); }) << 1
                                     << "W";
    QTest::newRow("a list opened and closed") << "" << Action([](platform::ComboBox& c) {
      c.showPopup();
      QTest::keyClick(c.view(), Qt::Key_Escape);
    }) << 0 << "N";
  }

  void oneChangePerEditOrChoice() {
    QFETCH(QString, before);
    QFETCH(Action, action);
    QFETCH(int, changes);
    QFETCH(QString, text);
    platform::ComboBox combo({"N", "S"});
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.setFocus();
    if (!before.isEmpty()) {
      combo.lineEdit()->selectAll();
      QTest::keyClicks(&combo, before);
    }
    // Drops any selection and puts the cursor last; with "N" still selected, the typed letter
    // would replace it instead of giving "Ns".
    combo.lineEdit()->end(false);
    // Made after the preparation, so the typing of the "before" text is not counted.
    QSignalSpy changed(&combo, &platform::ComboBox::changed);
    action(combo);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(combo.currentText(), text);
  }

  void namedAsItsLabelSaysWithItsTextAsValue() {
    platform::ComboBox combo({"W", "E"});
    combo.setAccessibleName("Долгота, полушарие");
    combo.setCurrentIndex(1);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&combo);
    QCOMPARE(box->role(), QAccessible::ComboBox);
    QCOMPARE(box->text(QAccessible::Name), QString("Долгота, полушарие"));
    QCOMPARE(box->text(QAccessible::Value), QString("E"));
  }
};

QTEST_MAIN(ComboBoxTest)
#include "combo_box_test.moc"

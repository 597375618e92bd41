/*
 * Checks how a list of result lines is copied, by itself and through the list's context menu, and
 * how the list presents itself to a screen reader and to the keyboard focus. The clipboard text is
 * built from the selected lines in list order, each ended by a newline.
 */
#include "platform/widgets/result_list.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

class ResultListTest : public QObject {
  Q_OBJECT

 private slots:
  void copiedText_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    // No lines must give an empty text, not a lone newline.
    QTest::newRow("nothing selected, nothing copied") << QStringList{} << QString();
    QTest::newRow("one line ends in a newline") << QStringList{"a"} << QString("a\n");
    QTest::newRow("an empty line is a newline of its own")
        << QStringList{"a", "", "b"} << QString("a\n\nb\n");
  }

  void copiedText() {
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QCOMPARE(platform::CopiedText(lines), text);
  }

  // Ctrl+A and Ctrl+C through the context menu's entries, in the list's order whatever the order of
  // selecting.
  void contextMenuSelectsAllAndCopies() {
    platform::ResultList list("Пустая строка");
    list.setLines({"Широта: 1", "Восход", ""}, 13, 1);
    const QList<QAction*> actions = list.actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QString("Копировать"));
    QCOMPARE(actions[0]->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(actions[1]->text(), QString("Выделить всё"));
    QCOMPARE(actions[1]->shortcut(), QKeySequence(QKeySequence::SelectAll));
    QCOMPARE(list.contextMenuPolicy(), Qt::ActionsContextMenu);

    // The lower line is selected first, so an answer in the order of selecting would fail.
    list.item(1)->setSelected(true);
    list.item(0)->setSelected(true);
    QCOMPARE(list.selectedLines(), (QStringList{"Широта: 1", "Восход"}));
    // Selecting all comes before copying; the empty third line then adds the last of the two
    // closing newlines.
    actions[1]->trigger();
    actions[0]->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Широта: 1\nВосход\n\n"));
  }

  void emptyLineIsNamedAndEntryLineIsCurrent() {
    platform::ResultList list("Пустая строка");
    list.setLines({"Широта: 1", "Восход", ""}, 13, 1);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
    QCOMPARE(face->child(2)->text(QAccessible::Name), QString("Пустая строка"));
    QCOMPARE(face->child(1)->text(QAccessible::Name), QString("Восход"));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setFocus(Qt::TabFocusReason);
    // Focus may arrive only after events have run, so the row is polled for; 1 is the last
    // argument given to setLines.
    QTRY_COMPARE(list.currentRow(), 1);
  }
};

QTEST_MAIN(ResultListTest)
#include "result_list_test.moc"

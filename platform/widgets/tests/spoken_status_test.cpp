#include "platform/widgets/spoken_status.h"

#include <QAccessible>
#include <QtTest>

// That each say() reaches a screen reader is seen on the accessibility bus by
// the windows' real-window tests: without a bus Qt tells nothing.
class SpokenStatusTest : public QObject {
  Q_OBJECT

 private slots:
  void isANotificationNamedWithTheTextThatTakesNoRoom() {
    QWidget window;
    auto* status = new platform::SpokenStatus(&window);
    window.show();
    status->say(QStringLiteral("Восход - 07 час. 29 мин."));
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(status);
    QCOMPARE(told->role(), QAccessible::Notification);
    QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Восход - 07 час. 29 мин."));
    QCOMPARE(status->text(), QStringLiteral("Восход - 07 час. 29 мин."));
    QVERIFY(status->isVisible());
    QCOMPARE(status->size(), QSize(0, 0));
    QCOMPARE(status->focusPolicy(), Qt::NoFocus);
    QVERIFY(status->testAttribute(Qt::WA_TransparentForMouseEvents));
  }
};

QTEST_MAIN(SpokenStatusTest)
#include "spoken_status_test.moc"

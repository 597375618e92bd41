/*
 * Raises real signals in the test process while a SessionEnd is alive, and checks that one ending
 * signal comes from the event loop, that further signals meanwhile add none, and that destroying
 * the object restores the earlier handler.
 */
#include "platform/widgets/session_end.h"

#include <csignal>

#include <QSignalSpy>
#include <QtTest>

class SessionEndTest : public QObject {
  Q_OBJECT

 private slots:
  void aSignalEndsTheSessionOnceFromTheEventLoop_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
  }

  void aSignalEndsTheSessionOnceFromTheEventLoop() {
    QFETCH(int, signalNumber);
    // Has to exist before the signal is raised: by default SIGTERM and SIGHUP end the process, and
    // the test with it.
    platform::SessionEnd sessionEnd;
    QSignalSpy ending(&sessionEnd, &platform::SessionEnd::ending);
    // raise() returns only after the handler has run, so the count of 0 below does not depend on
    // timing.
    QCOMPARE(raise(signalNumber), 0);
    QCOMPARE(ending.count(), 0);  // nothing runs inside the handler
    QVERIFY(ending.wait(5000));
    QCOMPARE(ending.count(), 1);
  }

  // The second signal comes while the program saves: it is taken and changes nothing.
  void aSecondSignalWhileEndingIsIgnored() {
    platform::SessionEnd sessionEnd;
    int endings = 0;
    connect(&sessionEnd, &platform::SessionEnd::ending, this, [&] {
      ++endings;
      raise(SIGTERM);
      raise(SIGHUP);
    });
    QSignalSpy ending(&sessionEnd, &platform::SessionEnd::ending);
    raise(SIGTERM);
    QVERIFY(ending.wait(5000));
    // The event loop takes the second signal's byte.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(endings, 1);
  }

  void theHandlersBeforeComeBack() {
    struct sigaction before = {};
    // With no new action given, the call only reads the current one.
    sigaction(SIGTERM, nullptr, &before);
    { const platform::SessionEnd sessionEnd; }
    struct sigaction after = {};
    sigaction(SIGTERM, nullptr, &after);
    QCOMPARE(reinterpret_cast<void*>(after.sa_handler), reinterpret_cast<void*>(before.sa_handler));
  }
};

QTEST_MAIN(SessionEndTest)
#include "session_end_test.moc"

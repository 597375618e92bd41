#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// Tells the program, once, that its session is ending: on SIGTERM and SIGHUP
// (logging out, shutting down, a closed terminal) and when the session manager
// asks it to save its data. The signal handler only writes a byte to a pipe;
// ending() is emitted from the event loop, where saving is safe. Signals that
// come while the program ends are taken and ignored. The handlers in place
// before are put back when the object goes.
class SessionEnd : public QObject {
  Q_OBJECT

 public:
  explicit SessionEnd(QObject* parent = nullptr);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

 signals:
  void ending();

 private:
  void signalArrived();
  void end();

  QSocketNotifier* notifier_ = nullptr;
  bool ended_ = false;
};

}  // namespace platform

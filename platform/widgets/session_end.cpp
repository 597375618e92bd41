/*
 * Carries an ending signal from its handler through a non-blocking pipe to a socket notifier,
 * whose slot runs in the event loop and announces the ending. A session manager's request joins at
 * the same point, where a flag lets only the first through. The pipe and the saved handlers belong
 * to the process, so only one object may exist at a time.
 */
#include "platform/widgets/session_end.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

namespace platform {
namespace {

constexpr std::array kEndingSignals = {SIGTERM, SIGHUP};

// One pipe for the process: a signal handler can reach nothing else.
int pipeEnds[2] = {-1, -1};
std::array<struct sigaction, kEndingSignals.size()> previousActions;

extern "C" void WriteSignalByte(int signalNumber) {
  // The interrupted code may be about to read errno, which write can change.
  const int savedErrno = errno;
  const char byte = static_cast<char>(signalNumber);
  // A full pipe already holds a signal to act on; the byte may be dropped.
  [[maybe_unused]] const auto written = write(pipeEnds[1], &byte, 1);
  errno = savedErrno;
}

void OpenPipe() {
  if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe for the session's end");
}

void ClosePipe() {
  for (int& end : pipeEnds) {
    close(end);
    end = -1;
  }
}

}  // namespace

SessionEnd::SessionEnd(QObject* parent) : QObject(parent) {
  // The pipe comes before the handlers, which write to it.
  OpenPipe();
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalArrived);
  struct sigaction action = {};
  action.sa_handler = WriteSignalByte;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
    sigaction(kEndingSignals[i], &action, &previousActions[i]);
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(application, &QGuiApplication::commitDataRequest, this, &SessionEnd::end);
  }
}

SessionEnd::~SessionEnd() {
  // Handlers go back before the pipe they write to is closed.
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
    sigaction(kEndingSignals[i], &previousActions[i], nullptr);
  delete notifier_;
  ClosePipe();
}

void SessionEnd::signalArrived() {
  // Drained until the non-blocking read fails on an empty pipe, or the notifier would fire again.
  char bytes[16];
  while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
  }
  end();
}

void SessionEnd::end() {
  if (ended_) return;
  ended_ = true;
  emit ending();
}

}  // namespace platform

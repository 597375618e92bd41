#include "almanac/place/wall_clock.h"

#include <cerrno>
#include <csignal>
#include <system_error>

#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace tavrel {
namespace {

[[noreturn]] void ThrowSystemError(const char* what) {
  throw std::system_error(errno, std::system_category(), what);
}

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd, const char* what) : fd_(fd) {
    if (fd_ < 0) ThrowSystemError(what);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(fd_); }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Blocks the signals while it lives, so that they wait in a signalfd instead
// of ending the process; the mask before it comes back afterwards.
class BlockedSignals {
 public:
  explicit BlockedSignals(const sigset_t& signals) {
    if (const int error = pthread_sigmask(SIG_BLOCK, &signals, &previous_); error != 0) {
      errno = error;
      ThrowSystemError("pthread_sigmask");
    }
  }
  BlockedSignals(const BlockedSignals&) = delete;
  BlockedSignals& operator=(const BlockedSignals&) = delete;
  ~BlockedSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

// SIGINT and SIGTERM, but not one the process was started with ignored, as a
// shell starts the jobs of a script it runs in the background.
sigset_t EndingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
    sigaddset(&signals, signal);
  }
  return signals;
}

void ArmAt(const Descriptor& timer, std::chrono::sys_seconds instant) {
  itimerspec at{};
  at.it_value.tv_sec = static_cast<time_t>(instant.time_since_epoch().count());
  if (timerfd_settime(timer.get(), TFD_TIMER_ABSTIME, &at, nullptr) != 0) ThrowSystemError("timerfd_settime");
}

}  // namespace

std::chrono::system_clock::time_point SystemWallClock::Now() { return std::chrono::system_clock::now(); }

int SystemWallClock::SleepUntil(std::chrono::sys_seconds instant) {
  const sigset_t ending = EndingSignals();
  const BlockedSignals blocked(ending);
  const Descriptor signals(signalfd(-1, &ending, SFD_CLOEXEC), "signalfd");
  // The same timer as clock_nanosleep's TIMER_ABSTIME on CLOCK_REALTIME, as a
  // descriptor, so that one poll waits for it and for the signals alike.
  const Descriptor timer(timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC), "timerfd_create");
  while (Now() < instant) {
    ArmAt(timer, instant);
    pollfd waits[] = {{signals.get(), POLLIN, 0}, {timer.get(), POLLIN, 0}};
    if (poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      ThrowSystemError("poll");
    }
    if (waits[0].revents & POLLIN) {
      signalfd_siginfo info{};
      if (read(signals.get(), &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        return static_cast<int>(info.ssi_signo);
    }
    // The timer's turn needs nothing more: the loop reads the clock again, and
    // arming it anew clears it.
  }
  return 0;
}

}  // namespace tavrel

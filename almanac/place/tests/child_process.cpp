/*
 * Lets a test follow another process through Linux's /proc and pidfds: one function polls its mask
 * of blocked signals, the other waits a bounded time for its end and reaps it.
 */
#include "almanac/place/tests/child_process.h"

#include <fstream>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_process {

bool WaitUntilBlocked(pid_t pid, int signal, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  // SigBlk is a hexadecimal mask with signal n at bit n - 1, so SIGTERM (15) is 0x4000.
  const unsigned long long bit = 1ULL << (signal - 1);
  do {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("SigBlk:", 0) == 0 && (std::stoull(line.substr(7), nullptr, 16) & bit) != 0) return true;
    }
    // The kernel offers no event for a changed mask; look again shortly.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

std::optional<int> ExitStatusOf(pid_t pid, std::chrono::milliseconds timeout) {
  // glibc 2.36 declares pidfd_open without C linkage; the system call is the same.
  const int handle = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  pollfd ended{handle, POLLIN, 0};
  // A pidfd turns readable when its process ends. A failed open takes the same path as a timeout.
  const bool done = handle >= 0 && poll(&ended, 1, static_cast<int>(timeout.count())) == 1;
  if (handle >= 0) close(handle);
  // Without the kill, the waitpid below could block for as long as the child runs.
  if (!done) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!done) return std::nullopt;
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace testing_process

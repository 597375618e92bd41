/*
 * Starts child processes with posix_spawn and collects their output and exit status, on Linux.
 * RunProgram joins the steps: it opens a pipe, starts the child on it, reads to the end of the
 * output and then has the child reaped. Reaping uses up the pid, so ExitStatusOf is to be called
 * once for a child.
 */
#include "almanac/cli/tests/child_process.h"

#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_process {

pid_t StartProgram(const std::vector<std::string>& argv, int stdoutFd) {
  std::vector<char*> args;
  // The pointers borrow argv's strings, which outlive the call; argv needs at least the program's
  // path.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
  // SIGINT and SIGTERM at their defaults and unblocked, whatever this process was started with.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  // The mask is stored while the set is still empty; the same set is then filled for the defaults.
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // Without these flags posix_spawn ignores both sets.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

bool WaitUntilBlocked(pid_t pid, int signal, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  // Signals count from 1 but bits from 0: SIGTERM, 15, is bit 14, or 0x4000.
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
  // A pidfd turns readable when the process ends, without reaping it, so waitpid below still finds
  // the status.
  const bool done = handle >= 0 && poll(&ended, 1, static_cast<int>(timeout.count())) == 1;
  if (handle >= 0) close(handle);
  // Killed first, so that waitpid does not wait on a child that goes on running.
  if (!done) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!done) return std::nullopt;
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

ProgramRun RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds timeout) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  const pid_t pid = StartProgram(argv, fds[1]);
  // While this process held a write end open, the reading below would never see the end of the
  // output.
  close(fds[1]);
  ProgramRun run;
  char buffer[4096];
  for (ssize_t n; pid > 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;) run.Out.append(buffer, n);
  close(fds[0]);
  if (pid > 0) run.Status = ExitStatusOf(pid, timeout);
  return run;
}

}  // namespace testing_process

#pragma once

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace testing_process {

// Starts the program argv[0] (a path) with its arguments, without a shell;
// its stdout goes into the pipe `stdoutFd` when that is not -1. -1 when it
// cannot start.
pid_t StartProgram(const std::vector<std::string>& argv, int stdoutFd = -1);

// Waits until process `pid` blocks `signal`, which a sleeper does before it
// sleeps; false after `timeout`.
bool WaitUntilBlocked(pid_t pid, int signal, std::chrono::milliseconds timeout);

// The exit status of child `pid` once it has ended, or empty when it has not
// ended within `timeout` (it is then killed and reaped). A child ended by a
// signal gives 128 plus the signal's number, as a shell reports it.
std::optional<int> ExitStatusOf(pid_t pid, std::chrono::milliseconds timeout);

struct ProgramRun {
  std::optional<int> Status;  // empty when it did not start or end in time
  std::string Out;
};

// Runs the program to its end, as StartProgram starts it, with what it prints.
ProgramRun RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds timeout);

}  // namespace testing_process

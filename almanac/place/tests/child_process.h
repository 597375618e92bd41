#pragma once

#include <chrono>
#include <csignal>
#include <optional>

#include <sys/types.h>

namespace testing_process {

// Waits until process `pid` blocks `signal`, which a sleeper does before it
// sleeps; false after `timeout`.
bool WaitUntilBlocked(pid_t pid, int signal, std::chrono::milliseconds timeout);

// The exit status of child `pid` once it has ended, or empty when it has not
// ended within `timeout` (it is then killed and reaped). A child ended by a
// signal gives 128 plus the signal's number, as a shell reports it.
std::optional<int> ExitStatusOf(pid_t pid, std::chrono::milliseconds timeout);

}  // namespace testing_process

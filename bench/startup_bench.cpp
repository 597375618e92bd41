// The start-up of single commands of tavrel-cli against a C++ "hello": each
// command and the hello run in turn, as whole processes with their output
// thrown away, and the median of the pairs' ratios is printed with the two
// medians, so that a machine whose speed drifts between runs moves both sides
// of a pair alike.
// Usage: startup_bench [RUNS]   (101 pairs a command unless given)
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "testing/program_run.h"

namespace {

constexpr int kDefaultRuns = 101;
constexpr int kWarmUpRuns = 3;

struct Command {
  const char* Name;
  std::vector<std::string> Arguments;
};

// Single commands as scripts and timers run them: the three of the place by
// name and the one-day table first, then others of other places and zones.
const std::vector<Command> kCommands = {
    {"now --place", {"now", "--place", "Moscow"}},
    {"wait --print", {"wait", "set", "--place", "Moscow", "--print"}},
    {"one day --tz", {"--tz", "Europe/Berlin", "--date", "2026-06-21"}},
    {"now --place (DST)", {"now", "--place", "Sydney"}},
    {"wait rise --tz",
     {"wait", "rise", "--lat", "40.71", "--lon", "-74.01", "--tz", "America/New_York", "--print"}},
    {"one day csv --tz", {"--tz", "America/Sao_Paulo", "--date", "2026-12-22", "--format", "csv"}},
    {"one day --utc-offset",
     {"--lat", "50", "--lon", "10", "--utc-offset", "+01:00", "--date", "2026-06-21"}},
    {"six field texts", {"55", "37", "-3", "1", "1", "2000"}},
    {"now local zone", {"now", "--lat", "52.52", "--lon", "13.405"}},
};

// The wall time of one run, in seconds; negative when it did not exit with 0.
double RunSeconds(const std::string& program, const std::vector<std::string>& arguments, int sink) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = StartProgram(program, arguments, sink);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took.count() : -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::stoi(argv[1])) : kDefaultRuns;
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  std::printf("%-22s %12s %12s %10s\n", "command", "median ms", "hello ms", "ratio");
  for (const Command& command : kCommands) {
    std::vector<double> own, hello, ratios;
    for (int k = -kWarmUpRuns; k < runs; ++k) {
      const double a = RunSeconds(TAVREL_CLI_PATH, command.Arguments, sink);
      const double b = RunSeconds(STARTUP_HELLO_PATH, {}, sink);
      if (a < 0 || b < 0) {
        std::fprintf(stderr, "startup_bench: %s did not run cleanly\n", command.Name);
        return 1;
      }
      if (k < 0) continue;
      own.push_back(a);
      hello.push_back(b);
      ratios.push_back(a / b);
    }
    std::printf("%-22s %12.3f %12.3f %10.2f\n", command.Name, Median(own) * 1000, Median(hello) * 1000,
                Median(ratios));
  }
  return 0;
}

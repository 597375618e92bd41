#include "almanac/place/wall_clock.h"

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

#include "almanac/place/tests/child_process.h"

namespace {

using namespace std::chrono;

TEST(SystemWallClock, AnInstantAlreadyPassedComesAtOnce) {
  tavrel::SystemWallClock clock;
  const sys_seconds now = floor<seconds>(clock.Now());
  for (const sys_seconds instant : {now - days{1}, now - 1s, now}) {
    SCOPED_TRACE(instant.time_since_epoch().count());
    const auto start = steady_clock::now();
    EXPECT_EQ(clock.SleepUntil(instant), 0);
    EXPECT_LT(steady_clock::now() - start, 100ms);
  }
}

TEST(SystemWallClock, SleepsUntilTheClockReadsTheInstant) {
  tavrel::SystemWallClock clock;
  // The next whole second: the one real sleep of the suite, under a second.
  const sys_seconds instant = ceil<seconds>(clock.Now() + 1ms);
  EXPECT_EQ(clock.SleepUntil(instant), 0);
  EXPECT_GE(clock.Now(), instant);
}

// A child that sleeps an hour on the system clock, with SIGINT ignored when
// asked (else at its default, whatever this process has), and ends with what
// the sleep returned.
pid_t StartSleeper(bool ignoreInterrupt) {
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGINT, ignoreInterrupt ? SIG_IGN : SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    tavrel::SystemWallClock clock;
    _exit(clock.SleepUntil(ceil<seconds>(clock.Now()) + 1h));
  }
  return pid;
}

TEST(SystemWallClock, SigintAndSigtermEndTheSleepAtOnce) {
  const struct {
    const char* name;
    bool ignoreInterrupt;
    std::vector<int> sent;
    int status;
  } rows[] = {
      {"SIGINT", false, {SIGINT}, SIGINT},
      {"SIGTERM", false, {SIGTERM}, SIGTERM},
      {"SIGINT inherited as ignored stays ignored", true, {SIGINT, SIGTERM}, SIGTERM},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const pid_t pid = StartSleeper(row.ignoreInterrupt);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(testing_process::WaitUntilBlocked(pid, SIGTERM, 5s));
    for (const int signal : row.sent) kill(pid, signal);
    EXPECT_EQ(testing_process::ExitStatusOf(pid, 5s), row.status);
  }
}

}  // namespace

/*
 * Tests how RunWait chooses between printing the next event, sleeping until it and reporting that
 * there is none. Each row completes a WaitPlan, runs it against a StillClock and compares the
 * status, both streams and the instant of the sleep asked for. The clock only records that
 * instant, so no row waits in real time.
 */
#include "almanac/place/wait_command.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "almanac/place/tests/still_clock.h"

namespace {

using namespace std::chrono;

using testing_clock::StillClock;

using testing_clock::kDecember22;

date::year_month_day UtcDate(sys_seconds instant) { return date::year_month_day{floor<days>(instant)}; }

// Counts minutes from the midnight of kDecember22, so 16:00 that day reads 16 * 60 = 960min.
std::string MinuteText(sys_seconds instant) {
  return std::to_string(duration_cast<minutes>(instant - kDecember22).count()) + "min";
}

// A setting at 16:00 UTC every day, or never.
tavrel::WaitPlan SettingPlan(bool polar) {
  tavrel::WaitPlan plan;
  plan.EventName = "set";
  // Keeps its own copy of polar, since the plan outlives this call.
  plan.InstantsOf = [polar](date::year_month_day day) {
    if (polar) return std::vector<sys_seconds>{};
    return std::vector<sys_seconds>{date::sys_days{day} + 16h};
  };
  plan.LocalDateOf = UtcDate;
  plan.LocalTimeText = MinuteText;
  return plan;
}

TEST(RunWait, PrintsOrSleepsTowardTheNextEvent) {
  const struct {
    const char* name;
    bool polar;
    bool print;
    std::optional<sys_seconds> nowOption;
    minutes offset;
    int signal;  // what the sleep returns
    // For a signal, 128 plus its number: 128 + 2 for SIGINT, 128 + 15 for SIGTERM.
    int status;
    std::string out;
    std::string err;
    std::optional<sys_seconds> slept;
  } rows[] = {
      {"sleeps until the setting", false, false, std::nullopt, 0min, 0, 0, "", "", kDecember22 + 16h},
      {"30 minutes before it", false, false, std::nullopt, -30min, 0, 0, "", "", kDecember22 + 15h + 30min},
      {"prints instead of sleeping", false, true, std::nullopt, 0min, 0, 0, "960min\n", "", std::nullopt},
      {"--now moves the search", false, true, kDecember22 + 17h, 0min, 0, 0, "2400min\n", "", std::nullopt},
      {"SIGINT ends it with 130", false, false, std::nullopt, 0min, SIGINT, 130, "", "", kDecember22 + 16h},
      {"SIGTERM ends it with 143", false, false, std::nullopt, 0min, SIGTERM, 143, "", "", kDecember22 + 16h},
      {"no setting within the horizon", true, false, std::nullopt, 0min, 0, 3, "",
       "tavrel-cli: no set within 366 days of 720min\n", std::nullopt},
      {"nor when printing", true, true, std::nullopt, 0min, 0, 3, "",
       "tavrel-cli: no set within 366 days of 720min\n", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    tavrel::WaitPlan plan = SettingPlan(row.polar);
    plan.PrintOnly = row.print;
    // At 17:00 that day's setting has passed, so the next comes at (24 + 16) * 60 = 2400min.
    plan.Now = row.nowOption;
    plan.Offset = row.offset;
    // Noon is the 720min of the expected error lines.
    StillClock clock(kDecember22 + 12h, row.signal);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(tavrel::RunWait(plan, clock, out, err), row.status);
    EXPECT_EQ(out.str(), row.out);
    EXPECT_EQ(err.str(), row.err);
    EXPECT_EQ(clock.slept(), row.slept);
  }
}

}  // namespace

/*
 * Checks the wait command by its exit status, its two output streams and the instant it sleeps
 * toward. Most runs go through RunCli with a StillClock, which supplies now where a row gives no
 * --now and afterwards tells through slept() what the command waited for, or nothing if it did not
 * sleep. Rows are built by joining an event's arguments to one of the shared place lists. Signals
 * are tested twice: as a value returned by the still clock's sleep, and as real ones sent to a
 * started program.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "almanac/cli/tests/cli_run.h"
#include "almanac/place/tests/child_process.h"
#include "almanac/place/tests/still_clock.h"
#include "testing/program_run.h"

namespace {

using namespace std::chrono;

// The place options of the rows, each with its zone.
using Args = std::vector<std::string>;
const Args kMoscow = {"--lat", "55.7558", "--lon", "37.6173", "--tz", "Europe/Moscow"};
const Args kBerlin = {"--tz", "Europe/Berlin"};  // the zone's own place, 52.5 N 13.3667 E
// The same options with hemisphere letters in place of signs: 33.8688S is a southern latitude.
const Args kSydney = {"--lat", "33.8688S", "--lon", "151.2093E", "--tz", "Australia/Sydney"};
const Args kKathmandu = {"--tz", "Asia/Kathmandu"};
const Args kTromso = {"--lat", "69.65", "--lon", "18.96", "--tz", "Europe/Oslo"};
const Args kLongyearbyen = {"--lat", "78.2232", "--lon", "15.6267", "--tz", "Arctic/Longyearbyen"};

// The clock of the rows that do not give --now: 2026-12-22 12:00 in Moscow.
testing_clock::StillClock MoscowNoon() { return testing_clock::StillClock(sys_days{2026y / 12 / 22} + 9h); }

// The event plus its offset must lie after now, not the event itself, so the search cannot keep to
// now's own date. With +09:00, the setting of the 22nd at 15:58 gives 00:58 on the 23rd, still
// ahead of a now of 00:30; with -10:00, the rising of the 23rd at 08:58 gives 22:58 on the 22nd.
TEST(WaitCli, PrintsTheNextEventPlusTheOffsetAfterNow) {
  // In Moscow on 22 December 2026 the sun rises at 08:58 and sets at 15:58; on
  // the 23rd at 08:58 and 15:59; noon 12:28; civil dawn 08:11, nautical dusk 17:34.
  const struct {
    const char* name;
    Args args;
    // The expected line without its newline, in the zone's offset at the printed instant, whatever
    // offset now was typed with. Minutes are rounded after the instant is found: the Havana dawn
    // at 00:59:52-04:00 rounds to 01:00, when the clocks go back, and so reads 00:00-05:00.
    std::string printed;
  } rows[] = {
      {"at noon, this evening's setting", Joined({"wait", "set", "--now", "2026-12-22T12:00+03:00"}, kMoscow),
       "2026-12-22T15:58+03:00"},
      {"after the setting, tomorrow's", Joined({"wait", "set", "--now", "2026-12-22T17:00+03:00"}, kMoscow),
       "2026-12-23T15:59+03:00"},
      {"at the setting's minute but before its second: today's",
       Joined({"wait", "set", "--now", "2026-12-22T15:58+03:00"}, kMoscow), "2026-12-22T15:58+03:00"},
      {"a second after the setting: tomorrow's",
       Joined({"wait", "set", "--now", "2026-12-22T15:58:15+03:00"}, kMoscow), "2026-12-23T15:59+03:00"},
      {"now from the clock", Joined({"wait", "set"}, kMoscow), "2026-12-22T15:58+03:00"},
      {"now in universal time", Joined({"wait", "set", "--now", "2026-12-22T09:00Z"}, kMoscow),
       "2026-12-22T15:58+03:00"},
      {"30 minutes before the setting",
       Joined({"wait", "set", "--offset", "-00:30", "--now", "2026-12-22T12:00+03:00"}, kMoscow),
       "2026-12-22T15:28+03:00"},
      {"30 minutes before, already past: tomorrow's",
       Joined({"wait", "set", "--offset=-00:30", "--now", "2026-12-22T15:40+03:00"}, kMoscow),
       "2026-12-23T15:29+03:00"},
      {"an hour after the rising, the rising passed",
       Joined({"wait", "rise", "--offset", "+01:00", "--now", "2026-12-22T09:30+03:00"}, kMoscow),
       "2026-12-22T09:58+03:00"},
      {"a positive offset carries yesterday's setting past midnight",
       Joined({"wait", "set", "--offset", "+09:00", "--now", "2026-12-23T00:30+03:00"}, kMoscow),
       "2026-12-23T00:58+03:00"},
      {"a negative offset brings tomorrow's rising before midnight",
       Joined({"wait", "rise", "--offset", "-10:00", "--now", "2026-12-22T22:00+03:00"}, kMoscow),
       "2026-12-22T22:58+03:00"},
      {"noon", Joined({"wait", "noon", "--now", "2026-12-22T12:00+03:00"}, kMoscow),
       "2026-12-22T12:28+03:00"},
      {"dawn is civil unless told", Joined({"wait", "dawn", "--now", "2026-12-22T00:00+03:00"}, kMoscow),
       "2026-12-22T08:11+03:00"},
      {"nautical dusk",
       Joined({"wait", "dusk", "--twilight", "nautical", "--now", "2026-12-22T12:00+03:00"}, kMoscow),
       "2026-12-22T17:34+03:00"},
      {"a rising on the spring change of the clocks",
       Joined({"wait", "rise", "--now", "2026-03-28T20:00+01:00"}, kBerlin), "2026-03-29T06:48+02:00"},
      {"an offset counts real time across the change",
       Joined({"wait", "rise", "--offset", "-01:00", "--now", "2026-03-29T01:30+01:00"}, kBerlin),
       "2026-03-29T05:48+02:00"},
      {"a setting on the autumn change", Joined({"wait", "set", "--now", "2026-10-24T20:00+02:00"}, kBerlin),
       "2026-10-25T16:51+01:00"},
      {"a rising on the spring change after the zone file's last listed year",
       Joined({"wait", "rise", "--now", "2040-03-24T20:00+01:00"}, kBerlin), "2040-03-25T06:56+02:00"},
      {"the southern spring change", Joined({"wait", "rise", "--now", "2026-10-03T12:00+10:00"}, kSydney),
       "2026-10-04T06:29+11:00"},
      {"a quarter-hour zone", Joined({"wait", "rise", "--now", "2026-12-22T12:00+05:45"}, kKathmandu),
       "2026-12-23T06:51+05:45"},
      {"the polar night: the sun's return",
       Joined({"wait", "rise", "--now", "2026-12-22T12:00+01:00"}, kLongyearbyen), "2027-02-16T11:22+01:00"},
      {"the first year --now takes", Joined({"wait", "rise", "--now", "1583-01-01T00:00Z"}, kMoscow),
       "1583-01-01T08:31+02:30:17"},
      {"the last year --now takes, into the next",
       Joined({"wait", "rise", "--now", "9999-12-31T23:00Z"}, kMoscow), "10000-01-01T09:11+03:00"},
      {"after a 20-minute day's sunrise is due, not the polar night's end",
       Joined({"wait", "rise", "--now", "2026-11-26T13:00+01:00"}, kTromso), "2026-11-27T11:22+01:00"},
      {"a dawn 8 seconds before the clocks go back at 1:00, on the clock after it",
       {"wait", "dawn", "--zenith", "150", "--now", "2071-11-01T00:30-04:00", "--lat", "0", "--lon", "-52.5",
        "--tz", "America/Havana"},
       "2071-11-01T00:00-05:00"},
      {"the midnight sun: its first setting",
       Joined({"wait", "set", "--now", "2026-06-21T12:00+02:00"}, kLongyearbyen), "2026-08-25T00:29+02:00"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A new clock for each row, so that slept() tells of this run alone.
    testing_clock::StillClock clock = MoscowNoon();
    const CliResult result = RunCli(Joined(row.args, {"--print"}), clock);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, row.printed + "\n");
    EXPECT_EQ(result.err, "");
    // With --print the instant is written and the command ends without sleeping.
    EXPECT_EQ(clock.slept(), std::nullopt);
  }
}

TEST(WaitCli, NoEventWithin366DaysIsStatus3) {
  // At the pole the sun never comes within 60 degrees of the zenith.
  testing_clock::StillClock clock = MoscowNoon();
  const CliResult result = RunCli({"wait", "dawn", "--zenith", "60", "--lat", "90", "--lon", "0",
                                   "--utc-offset", "+00:00", "--now", "2026-12-22T12:00Z"},
                                  clock);
  // Status 3 lets a script tell an event that does not come from bad input, which is 2.
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "tavrel-cli: no dawn within 366 days of 2026-12-22T12:00+00:00\n");
}

TEST(WaitCli, SleepsTowardTheInstantAndEndsOnASignal) {
  const struct {
    const char* name;
    int signal;  // what the sleep returns
    // A signal ends the wait with 128 plus its number, as shells report it: SIGINT is 2 and gives
    // 130, SIGTERM is 15 and gives 143.
    int status;
  } rows[] = {
      {"the instant came", 0, 0},
      {"SIGINT", SIGINT, 130},
      {"SIGTERM", SIGTERM, 143},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    testing_clock::StillClock clock(sys_days{2026y / 12 / 22} + 9h, row.signal);
    // Neither --print nor --now is given, so the command takes now from the clock and goes on to
    // sleep.
    const CliResult result = RunCli(Joined({"wait", "set", "--offset", "-00:30"}, kMoscow), clock);
    EXPECT_EQ(result.status, row.status);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    // The setting's instant to the second, less the half hour.
    EXPECT_EQ(clock.slept(), sys_days{2026y / 12 / 22} + 12h + 28min + 8s);
  }
}

TEST(WaitCli, TheProgramEndsAtOnceOnSigintAndSigterm) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    // From a now far ahead of the clock, so that the wait sleeps for decades.
    const pid_t pid =
        StartProgram(TAVREL_CLI_PATH, {"wait", "set", "--tz", "Europe/Moscow", "--now", "2100-01-01T00:00Z"});
    // Must hold before kill below: a pid of 0 or -1 would send the signal to a group of processes
    // or to every process it may reach.
    ASSERT_GT(pid, 0);
    // A signal sent before the program has blocked it would end the process by the default action,
    // and no exit status of 128 + signal would come back.
    ASSERT_TRUE(testing_process::WaitUntilBlocked(pid, signal, 10s));
    kill(pid, signal);
    EXPECT_EQ(testing_process::ExitStatusOf(pid, 5s), 128 + signal);
  }
}

TEST(WaitCli, BadInputIsOneLineAndStatusTwo) {
  // An offset needs a sign, two-digit hours and minutes up to 59, and 15 hours is too far. --now
  // needs a time and an offset from UT as well as a real date: 2026 has no 29 February. The
  // calendar's options (--days, --format, --encoding, --date) are refused with wait, and wait's
  // own (--offset, --print, --now) are refused without it. A wait also needs a whole place: a
  // latitude alone is not enough.
  const Args rows[] = {
      {"wait"},
      Joined({"wait", "sunrise"}, kMoscow),
      Joined({"wait", "--print"}, kMoscow),
      Joined({"wait", "rise", "--offset", "30"}, kMoscow),
      Joined({"wait", "rise", "--offset", "00:30"}, kMoscow),
      Joined({"wait", "rise", "--offset", "+1:30"}, kMoscow),
      Joined({"wait", "rise", "--offset", "+15:00"}, kMoscow),
      Joined({"wait", "rise", "--offset", "-00:60"}, kMoscow),
      Joined({"wait", "rise", "--offset"}, kMoscow),
      Joined({"wait", "rise", "--now", "2026-12-22T12:00"}, kMoscow),
      Joined({"wait", "rise", "--now", "2026-12-22"}, kMoscow),
      Joined({"wait", "rise", "--now", "2026-02-29T12:00Z"}, kMoscow),
      Joined({"wait", "rise", "--now", "tomorrow"}, kMoscow),
      Joined({"wait", "rise", "--days", "2"}, kMoscow),
      Joined({"wait", "rise", "--format", "json"}, kMoscow),
      Joined({"wait", "rise", "--format", "ics"}, kMoscow),
      Joined({"wait", "rise", "--encoding", "cp1251"}, kMoscow),
      Joined({"wait", "rise", "--date", "2026-12-22"}, kMoscow),
      Joined({"wait", "rise", "--print=yes"}, kMoscow),
      {"wait", "rise", "55", "37", "-3", "21", "3", "2000"},
      {"wait", "rise"},
      {"wait", "rise", "--lat", "55.7558"},
      {"wait", "rise", "--tz", "Mars/Olympus"},
      Joined({"--offset", "-00:30"}, kMoscow),
      Joined({"--print"}, kMoscow),
      Joined({"--now", "2026-12-22T12:00Z"}, kMoscow),
      {"--format", "ics", "55", "37", "-3", "21", "3", "2000"},
  };
  for (const Args& args : rows) {
    SCOPED_TRACE(testing::PrintToString(args));
    testing_clock::StillClock clock = MoscowNoon();
    const CliResult result = RunCli(args, clock);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(IsUsageError(result.err)) << result.err;
    // Bad input is refused before the command sleeps.
    EXPECT_EQ(clock.slept(), std::nullopt);
  }
}

TEST(WaitCli, HelpShowsWaitAndTheCalendar) {
  testing_clock::StillClock clock = MoscowNoon();
  const CliResult result = RunCli({"--help"}, clock);
  EXPECT_EQ(result.status, 0);
  // Only these fragments are looked for, so the help's other wording can change without breaking
  // the test.
  for (const char* text :
       {"usage: tavrel-cli wait rise|set|dawn|dusk|noon", "--offset", "--print", "--now", "--format ics",
        "5 0 * * *  tavrel-cli wait set --offset -00:30", "--format ics > "}) {
    SCOPED_TRACE(text);
    EXPECT_NE(result.out.find(text), std::string::npos);
  }
}

}  // namespace

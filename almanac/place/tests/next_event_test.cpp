/*
 * Checks that NextEventTarget gives the first event time plus offset that lies strictly after now
 * and at most 366 days ahead. The events come from small functions of the date instead of a real
 * almanac, so each expected instant can be worked out by hand. A table covers single daily events
 * and offsets, and a second test a day with two events.
 */
#include "almanac/place/next_event.h"

#include <gtest/gtest.h>

#include "almanac/place/tests/still_clock.h"

namespace {

using namespace std::chrono;

date::year_month_day DateOf(sys_seconds instant) { return date::year_month_day{floor<days>(instant)}; }

// An event at the same clock time of every local day (the zone is UTC here),
// from the day `from` on.
tavrel::EventInstantsOfDay Daily(seconds clock, sys_days from = sys_days::min()) {
  // The captures are by value because the function is called after Daily has returned.
  return [=](date::year_month_day day) {
    return date::sys_days{day} < from ? std::vector<sys_seconds>{}
                                      : std::vector<sys_seconds>{date::sys_days{day} + clock};
  };
}

using testing_clock::kDecember22;

struct WaitCase {
  const char* name;
  sys_seconds now;
  minutes offset;
  tavrel::EventInstantsOfDay events;
  // Empty when no event is near enough.
  std::optional<sys_seconds> target;
};

TEST(NextEventTarget, FindsTheFirstEventWhoseTimePlusTheOffsetComesAfterNow) {
  // The last three rows pin the limit: from noon, an event at 12:00 366 days on counts, one at
  // 12:01 does not, and neither does 12:00 with an offset of one minute.
  const WaitCase rows[] = {
      {"at noon, this evening's setting", kDecember22 + 12h, 0min, Daily(16h), kDecember22 + 16h},
      {"after the setting, tomorrow's", kDecember22 + 17h, 0min, Daily(16h), kDecember22 + days{1} + 16h},
      {"exactly at the event is not after it", kDecember22 + 16h, 0min, Daily(16h),
       kDecember22 + days{1} + 16h},
      {"a negative offset fires before the event", kDecember22 + 12h, -30min, Daily(16h),
       kDecember22 + 15h + 30min},
      {"a negative offset already past: tomorrow's", kDecember22 + 15h + 45min, -30min, Daily(16h),
       kDecember22 + days{1} + 15h + 30min},
      {"a positive offset after the event has passed", kDecember22 + 16h + 10min, 30min, Daily(16h),
       kDecember22 + 16h + 30min},
      {"a positive offset carries yesterday's event past midnight", kDecember22 + 10min, 60min,
       Daily(23h + 30min), kDecember22 + 30min},
      {"a negative offset brings tomorrow's event before midnight", kDecember22 + 23h, -60min, Daily(20min),
       kDecember22 + 23h + 20min},
      {"the polar night: the sun's return weeks ahead", kDecember22 + 12h, 0min,
       Daily(9h, sys_days{2027y / 1 / 12}), sys_days{2027y / 1 / 12} + 9h},
      {"no event at all", kDecember22 + 12h, 0min,
       [](const date::year_month_day) { return std::vector<sys_seconds>{}; }, std::nullopt},
      {"an event 366 days ahead still counts", kDecember22 + 12h, 0min, Daily(12h, kDecember22 + days{366}),
       kDecember22 + days{366} + 12h},
      {"a minute later it does not", kDecember22 + 12h, 0min, Daily(12h + 1min, kDecember22 + days{366}),
       std::nullopt},
      {"the offset counts toward the 366 days", kDecember22 + 12h, 1min, Daily(12h, kDecember22 + days{366}),
       std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // An event counts when its time is after now minus the offset, so the search starts on that
    // date. At 00:10 with 60 minutes this is 23:10 the day before, whose event at 23:30 gives
    // 00:30; starting on the date of now would miss it.
    const date::year_month_day firstDay = DateOf(row.now - row.offset);
    EXPECT_EQ(tavrel::NextEventTarget(row.now, row.offset, firstDay, row.events), row.target);
  }
}

TEST(NextEventTarget, TakesTheFirstOfSeveralEventsOfADay) {
  // Two settings on one day, as near the polar circle: the later one once the first has passed.
  const tavrel::EventInstantsOfDay twice = [](date::year_month_day day) {
    return std::vector<sys_seconds>{date::sys_days{day} + 10min, date::sys_days{day} + 23h + 50min};
  };
  const date::year_month_day day = DateOf(kDecember22);
  EXPECT_EQ(tavrel::NextEventTarget(kDecember22, 0min, day, twice), kDecember22 + 10min);
  // At 01:00 the event at 00:10 is past, so the answer must be the same day's second entry, not
  // the next day's first.
  EXPECT_EQ(tavrel::NextEventTarget(kDecember22 + 1h, 0min, day, twice), kDecember22 + 23h + 50min);
}

}  // namespace

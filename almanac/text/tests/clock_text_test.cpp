/*
 * Checks which ISO 8601 date-times are accepted and which UTC instant an accepted one means, with
 * nullopt as the expected result for a refusal.
 */
#include "almanac/text/clock_text.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

// The local time minus its offset gives the instant: 08:59+03:00 is 05:59 UTC, and 01:00+05:45
// falls on the day before, at 19:15. An offset must be present, as hours or as hours and minutes.
TEST(ParseIsoInstant, ReadsTheInstantWithItsOffset) {
  constexpr sys_days kDay = sys_days{2026y / 12 / 22};
  const struct {
    const char* text;
    std::optional<sys_seconds> instant;
  } rows[] = {
      {"2026-12-22T12:00Z", kDay + 12h},
      {"2026-12-22T12:00:30Z", kDay + 12h + 30s},
      {"2026-12-22T08:59+03:00", kDay + 5h + 59min},
      {"2026-12-22T01:00+05:45", kDay - 4h - 45min},
      {"2026-12-21T21:30-03:30", kDay + 1h},
      {"2024-02-29T00:00Z", sys_days{2024y / 2 / 29}},
      {"2026-02-29T00:00Z", std::nullopt},
      {"2026-04-31T00:00Z", std::nullopt},
      {"2026-13-01T00:00Z", std::nullopt},
      {"2026-12-22T24:00Z", std::nullopt},
      {"2026-12-22T12:60Z", std::nullopt},
      {"2026-12-22T12:00:60Z", std::nullopt},
      {"2026-12-22T12:00", std::nullopt},
      {"2026-12-22 12:00Z", std::nullopt},
      {"2026-12-22", std::nullopt},
      {"2026-12-22T12:00+3:00", std::nullopt},
      {"2026-12-22T12:00+03", kDay + 9h},
      {"2026-12-22T12:00+14:30", std::nullopt},
      {"2026-12-22T12:00:5Z", std::nullopt},
      {"2026-12-22T12:00:", std::nullopt},
      {"1582-12-31T12:00Z", std::nullopt},
      {"2026-12-22T12:00Zx", std::nullopt},
      {"26-12-22T12:00Z", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    // Comparing the optionals checks values and refusals alike.
    EXPECT_EQ(tavrel::ParseIsoInstant(row.text), row.instant);
  }
}

}  // namespace

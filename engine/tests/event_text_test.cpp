/*
 * Fixes the exact text of a horizon crossing, first the azimuth alone, then the whole line with
 * its prefix, time and azimuth. Padding blanks are part of the expected strings.
 */
#include "engine/event_text.h"

#include <gtest/gtest.h>

namespace {

struct AzimuthCase {
  const char* name;
  double degrees;
  const char* text;
};

// 88.25 is exact in a double, so its row tells rounding half up (88.3) from rounding half to even
// (88.2). 359.96 becomes 360.0 and is not brought back to 0.0.
const AzimuthCase kAzimuthCases[] = {
    {"padded to four", 5.3, " 5.3"},
    {"three digits", 113.0, "113.0"},
    {"rounds up to the next ten", 9.96, "10.0"},
    {"exact half goes up", 88.25, "88.3"},
    {"below an exact half goes down", 88.24999999999999, "88.2"},
    {"double just under a written half", 0.15, " 0.1"},  // 0.15 is 0.1499999999999999944...
    {"double just over a written half", 0.45, " 0.5"},   // 0.45 is 0.4500000000000000111...
    {"near a full turn", 359.96, "360.0"},
    {"zero", 0.0, " 0.0"},
};

TEST(AzimuthText, RoundsTheExactValueToTheNearestTenth) {
  for (const auto& row : kAzimuthCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(engine::AzimuthText(row.degrees), row.text);
  }
}

// Hour and minute are padded to two places with a blank, so 12 and 5 give "12: 5", while the
// longer -59 is kept whole. Hour 24 does not turn into 0. The double for 7.45 lies just above the
// half, hence 7.5.
TEST(EventLineOf, FormsTheLineFromTheValues) {
  const struct {
    const char* name;
    engine::HorizonCrossing event;
    const char* line;
  } rows[] = {
      {"rising, one-digit hour",
       {engine::CrossingKind::Rise, 6, 31, 88.2},
       "Восход солнца в  6:31, азимут 88.2"},
      {"setting, three-digit azimuth",
       {engine::CrossingKind::Set, 18, 48, 272.1},
       "Заход солнца в 18:48, азимут 272.1"},
      {"level crossing has no prefix", {engine::CrossingKind::Level, 12, 5, 180.04}, "12: 5, азимут 180.0"},
      {"last half minute of the scan",
       {engine::CrossingKind::Set, 24, 0, 272.1},
       "Заход солнца в 24: 0, азимут 272.1"},
      {"negative hour and minute as they come",
       {engine::CrossingKind::Rise, -1, -59, 7.45},
       "Восход солнца в -1:-59, азимут  7.5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(engine::EventLineOf(row.event), row.line);
  }
}

}  // namespace

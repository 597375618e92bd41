/*
 * Checks the estimate against a table of inputs and the exact text expected for each. One test
 * walks the table, so a new case needs just a new row. The rows cover leap years, negative values
 * printed by magnitude, the polar texts, and hemisphere letters, where a lower-case or empty one
 * does not count as S or W.
 */
#include "estimate.h"

#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

// The name appears in the failure message, so it should say what the row is there to show.
struct Row {
  const char* name;
  EstimateInput input;
  const char* sunrise;
  const char* sunset;
};

// Arguments follow the field order of EstimateInput, latitude before longitude.
EstimateInput At(CalendarDate date, int lat_deg, int lat_min, const char* ns, int lon_deg, int lon_min,
                 const char* ew) {
  return {date, lat_deg, lat_min, ns, lon_deg, lon_min, ew};
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"initial date, sunset value negative shown by magnitude", At({11, 9, 2003}, 69, 0, "N", 32, 0, "E"),
       "Восход - 07 час. 29 мин.", "Заход   - 03 час. 13 мин."},
      {"leap year February counts 29 days", At({1, 3, 2004}, 55, 45, "N", 37, 37, "E"),
       "Восход - 09 час. 23 мин.", "Заход   - 04 час. 22 мин."},
      {"April of a leap year, DaysBefore 91", At({15, 4, 2004}, 55, 45, "N", 37, 37, "E"),
       "Восход - 07 час. 35 мин.", "Заход   - 02 час. 34 мин."},
      {"west longitude, sunrise value negative shown by magnitude", At({15, 1, 2004}, 45, 0, "N", 150, 0, "W"),
       "Восход - 02 час. 25 мин.", "Заход   - 17 час. 34 мин."},
      {"midsummer beyond the polar circle", At({21, 6, 2003}, 69, 0, "N", 32, 0, "E"), kPolarDay, kPolarNight},
      {"midwinter beyond the polar circle", At({21, 12, 2003}, 69, 0, "N", 32, 0, "E"), kPolarDay, kPolarNight},
      {"upper-case S is south", At({11, 9, 2003}, 69, 0, "S", 32, 0, "E"), "Восход - 08 час. 46 мин.",
       "Заход   - 04 час. 30 мин."},
      {"lower-case s is north", At({11, 9, 2003}, 69, 0, "s", 32, 0, "E"), "Восход - 07 час. 29 мин.",
       "Заход   - 03 час. 13 мин."},
      {"empty hemisphere is north", At({11, 9, 2003}, 69, 0, "", 32, 0, "E"), "Восход - 07 час. 29 мин.",
       "Заход   - 03 час. 13 мин."},
      {"lower-case w is east", At({15, 1, 2004}, 45, 0, "N", 150, 0, "w"), "Восход - 17 час. 34 мин.",
       "Заход   - 02 час. 25 мин."},
  };
  return rows;
}

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing row, each under
// its own name.
TEST(EstimateSunriseSunset, GivesTheLinesOfEachCase) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    const SunLines lines = EstimateSunriseSunset(row.input);
    EXPECT_EQ(lines.sunrise, row.sunrise);
    EXPECT_EQ(lines.sunset, row.sunset);
  }
}

}  // namespace
}  // namespace ombrin

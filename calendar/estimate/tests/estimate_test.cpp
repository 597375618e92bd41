/*
 * Checks EstimateSunriseSunset by the exact text of both display lines. A table of named cases
 * drives the first test, covering hemisphere letters, leap years, hours beyond a day, the limits
 * of the arc cosine and months that have no entry. The other two tests call the function several
 * times, to show that a result depends neither on the calls before it nor on the locale of the
 * process. All inputs are built by the same small helper, so a case reads as date, latitude,
 * longitude.
 */
#include "calendar/estimate/estimate.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/decimal_comma_locale.h"

namespace ombrin {
namespace {

// One case of the table. The pointers refer to string literals or to the constants of estimate.h,
// so a row owns no text and nothing has to be freed.
struct Row {
  const char* name;
  EstimateInput input;
  const char* sunrise;
  const char* sunset;
};

// Fills EstimateInput by position. The four numbers are all plain ints, so swapping degrees with
// minutes or latitude with longitude would still compile and only change the result. The
// hemisphere pointers become std::string and must not be null; "" is the way to pass an empty one.
EstimateInput At(CalendarDate date, int latDeg, int latMin, const char* ns, int lonDeg, int lonMin,
                 const char* ew) {
  return {date, latDeg, latMin, ns, lonDeg, lonMin, ew};
}

// Sunrise is |(longitude + arc) / 15| and sunset |(longitude - arc) / 15|, with the minutes cut
// off, not rounded. For arc 180 at 37 37' E, 217.617 / 15 = 14.508 hours reads 14:30, while
// -142.383 / 15 = -9.492 hours is 9 hours 29.5 minutes and reads 09:29.
const std::vector<Row>& Rows() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Row> rows = {
      {"initial date, sunset value negative shown by magnitude", At({11, 9, 2003}, 69, 0, "N", 32, 0, "E"),
       "Восход - 07 час. 29 мин.", "Заход   - 03 час. 13 мин."},
      {"leap year February counts 29 days", At({1, 3, 2004}, 55, 45, "N", 37, 37, "E"),
       "Восход - 09 час. 23 мин.", "Заход   - 04 час. 22 мин."},
      {"April of a leap year, DaysBefore 91", At({15, 4, 2004}, 55, 45, "N", 37, 37, "E"),
       "Восход - 07 час. 35 мин.", "Заход   - 02 час. 34 мин."},
      {"west longitude, sunrise value negative shown by magnitude",
       At({15, 1, 2004}, 45, 0, "N", 150, 0, "W"), "Восход - 02 час. 25 мин.", "Заход   - 17 час. 34 мин."},
      {"midsummer beyond the polar circle", At({21, 6, 2003}, 69, 0, "N", 32, 0, "E"), kPolarDay,
       kPolarNight},
      {"midwinter beyond the polar circle", At({21, 12, 2003}, 69, 0, "N", 32, 0, "E"), kPolarDay,
       kPolarNight},
      {"upper-case S is south", At({11, 9, 2003}, 69, 0, "S", 32, 0, "E"), "Восход - 08 час. 46 мин.",
       "Заход   - 04 час. 30 мин."},
      {"lower-case s is north", At({11, 9, 2003}, 69, 0, "s", 32, 0, "E"), "Восход - 07 час. 29 мин.",
       "Заход   - 03 час. 13 мин."},
      {"empty hemisphere is north", At({11, 9, 2003}, 69, 0, "", 32, 0, "E"), "Восход - 07 час. 29 мин.",
       "Заход   - 03 час. 13 мин."},
      {"lower-case w is east", At({15, 1, 2004}, 45, 0, "N", 150, 0, "w"), "Восход - 17 час. 34 мин.",
       "Заход   - 02 час. 25 мин."},
      {"24 hours or more are not reduced to a day", At({11, 9, 2003}, 69, 0, "N", 280, 0, "E"),
       "Восход - 24 час. 01 мин.", "Заход   - 13 час. 18 мин."},
      {"longitude typed beyond the field range", At({11, 9, 2003}, 69, 0, "N", 400, 0, "E"),
       "Восход - 32 час. 01 мин.", "Заход   - 21 час. 18 мин."},
      {"hours above 99 take three digits", At({11, 9, 2003}, 69, 0, "N", 2000, 0, "E"),
       "Восход - 138 час. 41 мин.", "Заход   - 127 час. 58 мин."},
      // Day 30 after the equinox day at 78 15': tan(11.75) tan(78.25) rounds to exactly 1 here.
      {"X exactly 1 is no failure, arc 0", At({23, 4, 2003}, 78, 15, "N", 37, 37, "E"),
       "Восход - 02 час. 30 мин.", "Заход   - 02 час. 30 мин."},
      {"X exactly -1 is no failure, arc 180", At({23, 4, 2003}, 78, 15, "S", 37, 37, "E"),
       "Восход - 14 час. 30 мин.", "Заход   - 09 час. 29 мин."},
      {"non-leap year February counts 28 days", At({1, 3, 2003}, 55, 45, "N", 37, 37, "E"),
       "Восход - 09 час. 25 мин.", "Заход   - 04 час. 24 мин."},
      {"century year 1900 counts as leap", At({1, 3, 1900}, 55, 45, "N", 37, 37, "E"),
       "Восход - 09 час. 23 мин.", "Заход   - 04 час. 22 мин."},
      {"century year 2100 counts as leap", At({1, 3, 2100}, 55, 45, "N", 37, 37, "E"),
       "Восход - 09 час. 23 мин.", "Заход   - 04 час. 22 мин."},
      {"January counts no days before it", At({1, 1, 2003}, 55, 45, "N", 37, 37, "E"),
       "Восход - 11 час. 07 мин.", "Заход   - 06 час. 06 мин."},
      {"month outside the table", At({1, 13, 2003}, 55, 45, "N", 37, 37, "E"), kPolarDay, kPolarNight},
      {"month zero", At({1, 0, 2003}, 55, 45, "N", 37, 37, "E"), kPolarDay, kPolarNight},
  };
  return rows;
}

TEST(EstimateSunriseSunset, GivesTheLinesOfEachCase) {
  for (const Row& row : Rows()) {
    // Adds the row's name to a failure message; without it every failure in the loop would point
    // to the same two lines. EXPECT, unlike ASSERT, lets the remaining rows run after a mismatch.
    SCOPED_TRACE(row.name);
    const SunLines lines = EstimateSunriseSunset(row.input);
    EXPECT_EQ(lines.Sunrise, row.sunrise);
    EXPECT_EQ(lines.Sunset, row.sunset);
  }
}

// The February entry must not keep the length of an earlier call.
TEST(EstimateSunriseSunset, RewritesFebruaryOnEveryCall) {
  // The same day and month in both years: 1 March is day 61 of 2004 but day 60 of 2003, which
  // moves sunrise from 09:23 to 09:25.
  const EstimateInput leap = At({1, 3, 2004}, 55, 45, "N", 37, 37, "E");
  const EstimateInput common = At({1, 3, 2003}, 55, 45, "N", 37, 37, "E");
  const SunLines leapLines = EstimateSunriseSunset(leap);
  const SunLines commonLines = EstimateSunriseSunset(common);
  // Without this difference the repeated calls below would prove nothing, as a stale February
  // would give equal lines too.
  EXPECT_NE(leapLines, commonLines);
  // The calls run leap, common, leap, common, so each one after the first follows a year of the
  // other kind.
  EXPECT_EQ(EstimateSunriseSunset(leap), leapLines);
  EXPECT_EQ(EstimateSunriseSunset(common), commonLines);
}

// The regional date format once decided which date was read; now nothing regional is.
TEST(EstimateSunriseSunset, GivesTheSameLinesUnderEveryLocale) {
  const EstimateInput input = At({15, 4, 2004}, 55, 45, "N", 37, 37, "E");
  const SunLines expected{"Восход - 07 час. 35 мин.", "Заход   - 02 час. 34 мин."};
  // Taken before the locale object exists, so this check runs even where the locale is missing and
  // the rest is skipped.
  EXPECT_EQ(EstimateSunriseSunset(input), expected) << "under C";
  const DecimalCommaLocale comma;
  if (!comma.Applied()) GTEST_SKIP() << DecimalCommaLocale::kMissing;
  EXPECT_EQ(EstimateSunriseSunset(input), expected) << "under " << comma.Name();
}

}  // namespace
}  // namespace ombrin

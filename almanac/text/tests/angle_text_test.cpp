/*
 * Checks the reading of angles from text and their writing back as decimal degrees. Both
 * directions go through tables of input and expected result, where nullopt stands for text that
 * must be refused. The caller names the two hemisphere letters, so latitude and longitude share
 * one reader.
 */
#include "almanac/text/angle_text.h"

#include <gtest/gtest.h>

namespace {

TEST(AngleText, ReadsDecimalDegreesAndDegreesMinutesSeconds) {
  const struct {
    const char* text;
    std::optional<double> degrees;
  } rows[] = {
      {"55.7558", 55.7558},
      {"-33.8688", -33.8688},
      {"+12", 12},
      {"33.8688S", -33.8688},
      {"55.7558N", 55.7558},
      {"55:45:21N", 55 + 45 / 60.0 + 21 / 3600.0},
      {"55°45′21″N", 55 + 45 / 60.0 + 21 / 3600.0},
      {"55°45'21\"S", -(55 + 45 / 60.0 + 21 / 3600.0)},
      {"55°45'21''N", 55 + 45 / 60.0 + 21 / 3600.0},
      {"55d45m21sN", 55 + 45 / 60.0 + 21 / 3600.0},
      {"55° 45′ 21.5″ N", 55 + 45 / 60.0 + 21.5 / 3600.0},
      {"-55:45", -(55 + 45 / 60.0)},
      {"55:45.5N", 55 + 45.5 / 60},
      {"55°", 55},
      {"", std::nullopt},
      {"N", std::nullopt},
      {"55.", std::nullopt},
      {".5", std::nullopt},
      {"55.5:30", std::nullopt},
      {"55:60", std::nullopt},
      {"55:30:60", std::nullopt},
      {"55:", std::nullopt},
      {"55:30:20:10", std::nullopt},
      {"-55S", std::nullopt},
      {"55n", std::nullopt},
      {"1e2", std::nullopt},
      {"nan", std::nullopt},
      {"55 N x", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const auto degrees = tavrel::AngleOf(row.text, 'N', 'S');
    // Stops here when one side has a value and the other has none, since the comparison below
    // reads both.
    ASSERT_EQ(degrees.has_value(), row.degrees.has_value());
    if (degrees) {
      EXPECT_DOUBLE_EQ(*degrees, *row.degrees);
    }
  }
}

TEST(AngleText, LongitudeTakesItsOwnLetters) {
  EXPECT_EQ(tavrel::AngleOf("151.2093E", 'E', 'W'), 151.2093);
  EXPECT_EQ(tavrel::AngleOf("70.5W", 'E', 'W'), -70.5);
  // S is a valid hemisphere for a latitude, yet it is refused once the caller asks for E and W.
  EXPECT_EQ(tavrel::AngleOf("70.5S", 'E', 'W'), std::nullopt);
}

// 22°32′ is 22.5333…, written as 22.533333; -0.0000001 rounds to zero at six places and must lose
// its sign too.
TEST(AngleText, DegreesToSixPlacesWithoutTrailingZeros) {
  const struct {
    double degrees;
    const char* text;
  } rows[] = {{55.7558, "55.7558"}, {-33.8688, "-33.8688"}, {22 + 32 / 60.0, "22.533333"},
              {55, "55"},           {-0.0000001, "0"},      {-180, "-180"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(tavrel::DegreesText(row.degrees), row.text);
  }
}

}  // namespace

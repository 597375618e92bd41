/*
 * Checks that the number writers keep "." as the decimal point while a locale with a decimal comma
 * is in force.
 */
#include "almanac/text/number_text.h"

#include <gtest/gtest.h>

#include "testing/decimal_comma_locale.h"

namespace {

TEST(NumberText, WritesEachFormWithAPointWhateverTheLocale) {
  // Must be set up before the rows, whose texts are formed as the array is initialised, and must
  // live until then.
  const DecimalCommaLocale comma;
  // Without such a locale the rows would pass even for a writer that follows the locale, so the
  // test is skipped.
  if (!comma.Applied()) GTEST_SKIP() << DecimalCommaLocale::kMissing;
  const struct {
    const char* name;
    std::string text;
    const char* expected;
  } rows[] = {
      {"fixed keeps its zeros", tavrel::FixedText(55.7558, 6), "55.755800"},
      {"fixed rounds to its places", tavrel::FixedText(33.86885, 4), "33.8689"},
      {"fixed keeps the sign", tavrel::FixedText(-0.5, 1), "-0.5"},
      {"a whole number is shortest without a point", tavrel::ShortestText(96), "96"},
      {"the shortest that reads back", tavrel::ShortestText(93.5), "93.5"},
      {"a decimal without trailing zeros", tavrel::DecimalText(151.2093, 6), "151.2093"},
      {"a decimal of a whole number", tavrel::DecimalText(-180, 6), "-180"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " under " + comma.Name());
    EXPECT_EQ(row.text, row.expected);
  }
}

}  // namespace

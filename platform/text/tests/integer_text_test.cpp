/*
 * Checks three conversions of text to a 32-bit integer, which differ in their answer to text that
 * is no number: ParseInteger gives nothing, SpinValueOf the minimum passed to it, and StrToInt
 * throws ConversionError.
 */
#include "platform/text/integer_text.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
  const char* name;
  const char* text;
  std::optional<std::int32_t> value;
};

// Blanks may stand before the number, but not after it or after its sign. Values outside 32 bits
// give nothing instead of wrapping round. The smallest value is written as a subtraction because
// 2147483648 without its minus does not fit a 32-bit int.
const TextCase kTextCases[] = {
    {"plain", "55", 55},
    {"leading spaces", "  5", 5},
    {"plus sign", "+7", 7},
    {"minus sign", "-3", -3},
    {"dollar hex", "$1F", 31},
    {"zero x hex", "0x10", 16},
    {"upper zero x hex", "0X1f", 31},
    {"signed hex", "-$10", -16},
    {"largest", "2147483647", 2147483647},
    {"smallest", "-2147483648", -2147483647 - 1},
    {"one past largest", "2147483648", std::nullopt},
    {"one below smallest", "-2147483649", std::nullopt},
    {"long overflow", "99999999999999999999", std::nullopt},
    {"hex overflow", "$100000000", std::nullopt},
    {"empty", "", std::nullopt},
    {"sign only", "-", std::nullopt},
    {"spaces only", "   ", std::nullopt},
    {"dollar only", "$", std::nullopt},
    {"zero x only", "0x", std::nullopt},
    {"trailing space", "5 ", std::nullopt},
    {"decimal point", "5.0", std::nullopt},
    {"hex digit in decimal", "1F", std::nullopt},
    {"double sign", "--5", std::nullopt},
    {"space after sign", "- 5", std::nullopt},
};

TEST(ParseInteger, ReadsTheTextLikeThePlatformConversion) {
  for (const auto& row : kTextCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(platform::ParseInteger(row.text), row.value);
  }
}

// The minimum is a substitute, not a bound: 1500 stays 1500 although the minimum is 1997.
TEST(SpinValueOf, FallsBackToTheMinimumWithoutLimiting) {
  EXPECT_EQ(platform::SpinValueOf("", 1997), 1997);
  EXPECT_EQ(platform::SpinValueOf("-", 0), 0);
  EXPECT_EQ(platform::SpinValueOf("95", 0), 95);
  EXPECT_EQ(platform::SpinValueOf("1500", 1997), 1500);
}

TEST(StrToInt, RaisesTheConversionMessage) {
  EXPECT_EQ(platform::StrToInt("-3"), -3);
  // Caught by hand because the message is compared too; FAIL ends the test if nothing is thrown.
  try {
    platform::StrToInt("2.5");
    FAIL() << "no error";
  } catch (const platform::ConversionError& e) {
    EXPECT_STREQ(e.what(), "'2.5' is not a valid integer value");
  }
  EXPECT_THROW(platform::StrToInt(""), platform::ConversionError);
}

}  // namespace

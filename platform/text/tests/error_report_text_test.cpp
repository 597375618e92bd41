/*
 * Checks two helpers for the texts of error reports against tables of inputs and expected results.
 * Both tables share one row type, and each loop puts the row's name into the trace, so a failure
 * tells which row broke.
 */
#include "platform/text/error_report_text.h"

#include <gtest/gtest.h>

namespace {

struct MessageCase {
  const char* name;
  std::string given;
  std::string expected;
};

// The last byte is compared with the period, 0x2E: a slash is 0x2F and gets one, a hyphen is 0x2D
// and gets none. A Cyrillic letter ends in a byte of 0x80 or more, which must compare as unsigned
// to sort after the period.
const MessageCase kMessageCases[] = {
    {"empty", "", ""},
    {"letter", "Invalid floating point operation", "Invalid floating point operation."},
    {"digit", "line 5", "line 5."},
    {"quote", "'x' is not a valid integer value", "'x' is not a valid integer value."},
    {"question mark sorts after period", "why?", "why?."},
    {"slash sorts after period", "a/", "a/."},
    {"cyrillic letter", "Не могу создать файл", "Не могу создать файл."},
    {"period", "done.", "done."},
    {"hyphen sorts before period", "a-", "a-"},
    {"exclamation mark", "stop!", "stop!"},
    {"parenthesis", "(x)", "(x)"},
    {"space", "a ", "a "},
};

TEST(MessageWithPeriod, AppendsAPeriodAfterBytesThatSortAfterIt) {
  for (const auto& row : kMessageCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(platform::MessageWithPeriod(row.given), row.expected);
  }
}

// The Cyrillic row expects its capitals back, so lowering must stop at ASCII.
const MessageCase kTitleCases[] = {
    {"upper case name", "TAVREL.EXE", "Tavrel"},
    {"lower case first letter kept", "tavrel", "tavrel"},
    {"mixed case", "OmBrIn.exe", "Ombrin"},
    {"up to the first period", "Tavrel.old.exe", "Tavrel"},
    {"digits and signs kept", "SUN-2.EXE", "Sun-2"},
    {"non-ascii letters kept", "ТАВРЕЛ.EXE", "ТАВРЕЛ"},
    {"empty", "", ""},
    {"only an extension", ".EXE", ""},
};

TEST(ApplicationTitleFromFileName, KeepsTheFirstCharacterAndLowersTheRest) {
  for (const auto& row : kTitleCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(platform::ApplicationTitleFromFileName(row.given), row.expected);
  }
}

}  // namespace

/*
 * Calls RunCalendarCli in process with string streams in place of the console and compares the
 * status and both streams in full. One table covers accepted and refused argument lists; the help
 * has a test of its own, which checks only how its text begins.
 */
#include "calendar/cli/calendar_cli.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

// An accepted list expects an empty err and a refused one an empty out, so text sent to the wrong
// stream fails the row.
struct Row {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  std::string out;
  std::string err;
};

const std::string kUsageLine = UsageText() + "\n";

// Bad usage: what is wrong on one line, then where the usage is.
std::string Wrong(const std::string& what) { return "ombrin-cli: " + what + "\nTry 'ombrin-cli --help'.\n"; }
// The estimate for 11 September at 69 N, 32 E: day 254 less 83 is 171, the declination is about
// 3.68 degrees and the arc about 80.37. Then (32 + 80.37) / 15 is 7.49 hours, or 07:29, and |32 -
// 80.37| / 15 is 3.22 hours, or 03:13.
const std::string kInitialLines = "Восход - 07 час. 29 мин.\nЗаход   - 03 час. 13 мин.\n";

TEST(RunCalendarCli, AnswersEachArgumentList) {
  // Rows that expect kInitialLines spell the same input in another way: " $45" and "0x20" are
  // hexadecimal for 69 and 32, and "x" or an empty text counts as 0. The polar row has a tangent
  // product of about 1.13, above 1, so there is no crossing to time.
  const std::vector<Row> rows = {
      {"day-first date", {"11.09.2003", "69", "0", "N", "32", "0", "E"}, 0, kInitialLines, ""},
      {"year-first date", {"2003-09-11", "69", "0", "N", "32", "0", "E"}, 0, kInitialLines, ""},
      {"upper-case S is south",
       {"11.09.2003", "69", "0", "S", "32", "0", "E"},
       0,
       "Восход - 08 час. 46 мин.\nЗаход   - 04 час. 30 мин.\n",
       ""},
      {"lower-case s is north", {"11.09.2003", "69", "0", "s", "32", "0", "E"}, 0, kInitialLines, ""},
      {"polar texts",
       {"21.06.2003", "69", "0", "N", "32", "0", "E"},
       0,
       "Полярный день\nПолярная ночь\n",
       ""},
      {"no number reads as 0 minutes", {"11.09.2003", "69", "x", "N", "32", "", "E"}, 0, kInitialLines, ""},
      {"hexadecimal and spaces as the field reads them",
       {"11.09.2003", " $45", "0x0", "N", "0x20", "0", "E"},
       0,
       kInitialLines,
       ""},
      {"no limiting to the field range",
       {"11.09.2003", "69", "0", "N", "400", "0", "E"},
       0,
       "Восход - 32 час. 01 мин.\nЗаход   - 21 час. 18 мин.\n",
       ""},
      {"negative number is a value",
       {"15.01.2004", "45", "0", "N", "-150", "0", "E"},
       0,
       "Восход - 02 час. 25 мин.\nЗаход   - 17 час. 34 мин.\n",
       ""},
      {"double dash ends the options",
       {"--", "11.09.2003", "69", "0", "N", "32", "0", "E"},
       0,
       kInitialLines,
       ""},
      {"not a calendar date",
       {"29.02.2003", "69", "0", "N", "32", "0", "E"},
       2,
       "",
       Wrong("DATE takes a real date DD.MM.YYYY or YYYY-MM-DD, years 1 to 9999, not \"29.02.2003\"")},
      {"a date with a control character, escaped",
       {"31.02.2003\x1b[2J\n", "69", "0", "N", "32", "0", "E"},
       2,
       "",
       Wrong("DATE takes a real date DD.MM.YYYY or YYYY-MM-DD, years 1 to 9999, not "
             "\"31.02.2003\\x1b[2J\\n\"")},
      {"missing argument",
       {"11.09.2003", "69", "0", "N", "32", "0"},
       2,
       "",
       Wrong("7 operands are needed, not 6")},
      {"extra argument",
       {"11.09.2003", "69", "0", "N", "32", "0", "E", "E"},
       2,
       "",
       Wrong("7 operands are needed, not 8")},
      {"no arguments", {}, 2, "", Wrong("7 operands are needed, not 0")},
      {"unknown option",
       {"--verbose", "11.09.2003", "69", "0", "N", "32", "0", "E"},
       2,
       "",
       Wrong("unknown option --verbose")},
      {"help after the double dash is a value",
       {"--", "--help"},
       2,
       "",
       Wrong("7 operands are needed, not 1")},
  };
  for (const Row& row : rows) {
    // Names the row in a failure message, as all rows share the same three checks.
    SCOPED_TRACE(row.name);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCalendarCli(row.arguments, out, err), row.status);
    EXPECT_EQ(out.str(), row.out);
    EXPECT_EQ(err.str(), row.err);
  }
}

TEST(RunCalendarCli, HelpPrintsTheUsageOnStandardOutput) {
  for (const std::string option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCalendarCli({option}, out, err), 0);
    // Only the start is compared, so the wording of the operand help can change without touching
    // this test.
    EXPECT_TRUE(out.str().starts_with(kUsageLine)) << out.str();
    EXPECT_EQ(err.str(), "");
  }
}

}  // namespace
}  // namespace ombrin

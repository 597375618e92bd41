// Runs the built ombrin-cli as a user would and checks its output and exit status.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/program_run.h"

namespace {

// One output text serves good and bad input alike: the row with no such date expects the fault
// message in the same field where the others expect the estimate.
struct Row {
  const char* name;
  std::vector<std::string> arguments;
  const char* output;
  int status;
};

// A few rows are enough to show that arguments, output and exit status pass through the real
// process; the finer cases are covered by calling RunCalendarCli directly.
TEST(OmbrinCli, PrintsTheLinesOrTheUsage) {
  const Row rows[] = {
      {"initial date and place",
       {"11.09.2003", "69", "0", "N", "32", "0", "E"},
       "Восход - 07 час. 29 мин.\nЗаход   - 03 час. 13 мин.\n",
       0},
      {"west as a negative number",
       {"15.01.2004", "45", "0", "N", "-150", "0", "E"},
       "Восход - 02 час. 25 мин.\nЗаход   - 17 час. 34 мин.\n",
       0},
      {"no such date",
       {"29.02.2003", "69", "0", "N", "32", "0", "E"},
       "ombrin-cli: DATE takes a real date DD.MM.YYYY or YYYY-MM-DD, years 1 to 9999, not \"29.02.2003\"\n"
       "Try 'ombrin-cli --help'.\n",
       2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ProgramRun run = RunProgram(OMBRIN_CLI, row.arguments);
    EXPECT_EQ(run.Output, row.output);
    EXPECT_EQ(run.Status, row.status);
  }
}

}  // namespace

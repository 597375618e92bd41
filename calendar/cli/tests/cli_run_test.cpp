// Runs the built ombrin-cli as a user would and checks its output and exit status.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Outcome {
  std::string output;  // standard output and standard error together
  int status;
};

Outcome RunCli(const std::string& arguments) {
  const std::string command = std::string("'") + OMBRIN_CLI + "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {"", -1};
  std::string output;
  std::array<char, 256> buffer;
  while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), count);
  }
  const int status = pclose(pipe);
  return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

struct Row {
  const char* name;
  const char* arguments;
  const char* output;
  int status;
};

TEST(OmbrinCli, PrintsTheLinesOrTheUsage) {
  const Row rows[] = {
      {"initial date and place", "11.09.2003 69 0 N 32 0 E",
       "Восход - 07 час. 29 мин.\nЗаход   - 03 час. 13 мин.\n", 0},
      {"west as a negative number", "15.01.2004 45 0 N -150 0 E",
       "Восход - 02 час. 25 мин.\nЗаход   - 17 час. 34 мин.\n", 0},
      {"no such date", "29.02.2003 69 0 N 32 0 E",
       "usage: ombrin-cli [--help] [--] DATE LATDEG LATMIN NS LONDEG LONMIN EW\n", 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome outcome = RunCli(row.arguments);
    EXPECT_EQ(outcome.output, row.output);
    EXPECT_EQ(outcome.status, row.status);
  }
}

}  // namespace

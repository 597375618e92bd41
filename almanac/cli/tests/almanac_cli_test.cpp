#include "almanac_cli.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

CliResult RunCli(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = tavrel::RunAlmanacCli(args, out, err);
  return {status, out.str(), err.str()};
}

const std::string kEquinoxBlock =
    "Широта: 55 Долгота: 37 Зона: -3 Дата: 21/3/2000\n"
    "Восход солнца в  6:31, азимут 88.2\n"
    "Заход солнца в 18:48, азимут 272.1\n"
    "\n";

struct OutputCase {
  const char* name;
  std::vector<std::string> args;
  std::string out;
};

TEST(AlmanacCli, PrintsTheBlockOfTheFieldTexts) {
  const OutputCase rows[] = {
      {"negative zone is a value", {"55", "37", "-3", "21", "3", "2000"}, kEquinoxBlock},
      {"options before the fields", {"--days", "1", "--encoding=utf-8", "55", "37", "-3", "21", "3", "2000"},
       kEquinoxBlock},
      {"double dash ends the options", {"--", "55", "37", "-3", "21", "3", "2000"}, kEquinoxBlock},
      {"texts read like the fields", {" 55", "$25", "-3", "0x15", "3", "2000"},
       "Широта:  55 Долгота: $25 Зона: -3 Дата: 0x15/3/2000\n"
       "Восход солнца в  6:31, азимут 88.2\nЗаход солнца в 18:48, азимут 272.1\n\n"},
      {"not a number gives the minimum, shown as typed", {"-", "", "x", "1", "1", "2000"},
       "Широта: - Долгота:  Зона: x Дата: 1/1/2000\n"
       "Восход солнца в  6: 0, азимут 113.0\nЗаход солнца в 18: 7, азимут 247.0\n\n"},
      {"days in a row cross the month, in plain decimal", {"--days", "2", "69", "33", "3", "$1F", "12", "1999"},
       "Широта: 69 Долгота: 33 Зона: 3 Дата: 31/12/1999\nСолнце заходит весь день \n\n"
       "Широта: 69 Долгота: 33 Зона: 3 Дата: 1/1/2000\nСолнце заходит весь день \n\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CliResult result = RunCli(row.args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, row.out);
    EXPECT_EQ(result.err, "");
  }
}

TEST(AlmanacCli, Cp1251GivesTheBytesOfTheResultsFile) {
  const CliResult result = RunCli({"--encoding", "cp1251", "69", "33", "3", "1", "1", "2000"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "\xD8\xE8\xF0\xEE\xF2\xE0: 69 \xC4\xEE\xEB\xE3\xEE\xF2\xE0: 33 \xC7\xEE\xED\xE0: 3 "
            "\xC4\xE0\xF2\xE0: 1/1/2000\r\n"
            "\xD1\xEE\xEB\xED\xF6\xE5 \xE7\xE0\xF5\xEE\xE4\xE8\xF2 \xE2\xE5\xF1\xFC \xE4\xE5\xED\xFC \r\n\r\n");
}

TEST(AlmanacCli, FaultPrintsTheLinesBeforeItAndFails) {
  const CliResult result = RunCli({"55", "37", "-3", "1", "1", "2000000"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "Широта: 55 Долгота: 37 Зона: -3 Дата: 1/1/2000000\n");
  EXPECT_EQ(result.err, "Invalid floating point operation\n");
}

TEST(AlmanacCli, BadUsageIsOneLineAndStatusTwo) {
  const std::vector<std::string> rows[] = {
      {"55", "37", "-3", "21", "3"},
      {"55", "37", "-3", "21", "3", "2000", "7"},
      {"--zone", "3", "55", "37", "-3", "21", "3", "2000"},
      {"--days", "0", "55", "37", "-3", "21", "3", "2000"},
      {"--days", "100001", "55", "37", "-3", "21", "3", "2000"},
      {"--days", "x", "55", "37", "-3", "21", "3", "2000"},
      {"--encoding", "latin1", "55", "37", "-3", "21", "3", "2000"},
      {"--days", "2", "55", "37", "-3", "31", "4", "2000"},
      {"--days", "2", "55", "37", "-3", "1", "3", "1500"},
      {"55", "37", "-3", "21", "3", "--days"},
  };
  for (const auto& args : rows) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1);
    EXPECT_NE(result.err.find("usage: tavrel-cli"), std::string::npos);
  }
}

TEST(AlmanacCli, HelpPrintsTheUsage) {
  const CliResult result = RunCli({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.rfind("usage: tavrel-cli", 0), 0u);
}

TEST(AlmanacCli, TheProgramPrintsWhatTheRunGives) {
  FILE* pipe = popen(TAVREL_CLI_PATH " 55 37 -3 21 3 2000", "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(out, kEquinoxBlock);
}

}  // namespace

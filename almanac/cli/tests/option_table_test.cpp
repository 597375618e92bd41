/*
 * Checks that the table of command-line options, the man page, the usage and help texts and the
 * parser agree with one another. The table is the reference: the tests take its names or walk its
 * entries and look for them in the other texts. The parser tests then give an option twice and
 * read the parsed result, where the later value has to stand.
 */
#include "almanac/cli/option_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "almanac/cli/help_text.h"
#include "almanac/cli/parse_options.h"

namespace {

std::set<std::string> TableNames() {
  std::set<std::string> names;
  for (const tavrel::CliOption& option : tavrel::CliOptionTable()) names.emplace(option.Name);
  return names;
}

// The options a man page names: roff writes each dash as \-.
std::set<std::string> ManPageNames(const std::string& path) {
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  const std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::set<std::string> names;
  // The class after the first letter holds the backslash as well as the dash, so \-\-utc\-offset
  // is taken whole; without the backslash the match would end at \-\-utc.
  const std::regex option(R"(\\-\\-[a-z][a-z0-9\\-]*)");
  for (auto match = std::sregex_iterator(page.begin(), page.end(), option); match != std::sregex_iterator();
       ++match) {
    names.insert(std::regex_replace(match->str(), std::regex(R"(\\-)"), "-"));
  }
  return names;
}

TEST(OptionTable, TheManPageNamesTheTablesOptionsAndNoOther) {
  EXPECT_EQ(ManPageNames(TAVREL_CLI_MAN_PAGE), TableNames());
}

// A set drops repeats, so a name listed twice would leave it smaller than the table.
TEST(OptionTable, EachNameOnce) { EXPECT_EQ(TableNames().size(), tavrel::CliOptionTable().size()); }

// --help is the only option the synopses leave out: it needs no other.
TEST(OptionTable, TheSynopsesNameEveryOptionWithItsValue) {
  // The three texts are searched as one string: an option passes when just one of them shows its
  // synopsis.
  const std::string synopses =
      tavrel::UsageText() + " " + tavrel::WaitUsageText() + " " + tavrel::NowUsageText();
  for (const tavrel::CliOption& option : tavrel::CliOptionTable()) {
    SCOPED_TRACE(option.Name);
    if (option.Name == "--help") continue;
    EXPECT_NE(synopses.find(option.Synopsis()), std::string::npos);
  }
}

TEST(OptionTable, HelpDescribesEveryOptionOfASection) {
  const std::string help = tavrel::HelpText();
  for (const tavrel::CliOption& option : tavrel::CliOptionTable()) {
    SCOPED_TRACE(option.Name);
    if (option.Section == tavrel::HelpSection::None) continue;
    EXPECT_NE(help.find(std::string(option.Name) + " " + option.Value), std::string::npos);
  }
}

// Scripts override an option by giving it again.
TEST(ParseCliOptions, ARepeatedOptionTakesItsLastValue) {
  const auto fields = {"55", "37", "-3", "21", "3", "2000"};
  struct Row {
    const char* name;
    std::vector<std::string> args;
    void (*check)(const tavrel::CliOptions& options);
  };
  // The days row mixes the two spellings, --days 2 and --days=3, so either form can override the
  // other. The horizon rows read element 0: had the second value been appended instead of
  // replacing the first, 95 would still stand there.
  const Row rows[] = {
      {"days",
       {"--days", "2", "--days=3"},
       [](const auto& o) { EXPECT_EQ(std::get<tavrel::DaysCommand>(o.Command).Days, 3); }},
      {"format",
       {"--format", "csv", "--format", "json"},
       [](const auto& o) { EXPECT_EQ(o.Format, tavrel::OutputFormat::Json); }},
      {"zenith",
       {"--zenith", "95", "--zenith", "97.5"},
       [](const auto& o) { EXPECT_EQ(o.Horizons.at(0).ZenithDegrees, 97.5); }},
      {"twilight",
       {"--twilight", "civil", "--twilight", "astronomical"},
       [](const auto& o) { EXPECT_EQ(o.Horizons.at(0).ZenithDegrees, 108); }},
      {"output", {"--output", "a", "--output", "b"}, [](const auto& o) { EXPECT_EQ(o.OutputFile, "b"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> args = row.args;
    // The six fields follow the options, so the -3 among them has to be read as a field and not as
    // an option.
    args.insert(args.end(), fields.begin(), fields.end());
    const tavrel::CliParse parse = tavrel::ParseCliOptions(args);
    ASSERT_TRUE(parse.Options) << parse.Error;
    row.check(*parse.Options);
  }
}

TEST(ParseCliOptions, ARepeatedPlaceOptionTakesItsLastValue) {
  const tavrel::CliParse parse = tavrel::ParseCliOptions({"--tz", "Europe/Oslo", "--tz", "Asia/Tokyo"});
  ASSERT_TRUE(parse.Options) << parse.Error;
  EXPECT_EQ(parse.Options->Place.Zone, "Asia/Tokyo");
}

}  // namespace

/*
 * Checks that the spoken text and the list row it begins at are both taken from the last block of
 * a result list. Each table row feeds the same lines to both functions, so the text and the index
 * have to agree on which block they mean.
 */
#include "almanac/window/result_announcement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrel {
namespace {

const std::string kHeader = "Широта: 55 Долгота: 37 Зона: -3 Дата: 21/3/2000";
const std::string kRise = "Восход солнца в  6:31, азимут 88.2";
const std::string kSet = "Заход солнца в 18:48, азимут 272.1";
const std::string kPolar = "Солнце заходит весь день ";

struct Row {
  const char* name;
  std::vector<std::string> lines;
  std::string told;
  // Zero-based index into lines. With two blocks of four lines the second header is at 4, so its
  // first result is at 5; a header with nothing after it is itself the row.
  std::size_t firstRow;
};

class ResultAnnouncementTest : public testing::TestWithParam<Row> {};

TEST_P(ResultAnnouncementTest, TellsWhatTheLastBlockFound) {
  const Row& row = GetParam();
  EXPECT_EQ(ResultAnnouncement(row.lines), row.told);
  EXPECT_EQ(FirstResultRow(row.lines), row.firstRow);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, ResultAnnouncementTest,
    testing::Values(Row{"risingAndSetting", {kHeader, kRise, kSet, ""}, kRise + "\n" + kSet, 1},
                    Row{"summaryAlone", {kHeader, kPolar, ""}, kPolar, 1},
                    Row{"startUpsTwoBlocksToldOnce",
                        {kHeader, kRise, kSet, "", kHeader, kRise, kSet, ""},
                        kRise + "\n" + kSet,
                        5},
                    Row{"stoppedAtAFaultTellsItsHeader", {kHeader}, kHeader, 0},
                    Row{"stoppedAfterAnEarlierBlock", {kHeader, kPolar, "", kHeader}, kHeader, 3},
                    Row{"emptyListTellsNothing", {}, "", 0}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
}  // namespace tavrel

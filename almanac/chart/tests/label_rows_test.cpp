/*
 * Checks where PlaceLabels puts the chart's labels: in as few rows as expected, inside the page
 * and out of each other's way. Row 0 is nearest the plot, and a label with a line sends it down
 * through the rows below its own. InTheWay states that rule independently of the placing code, and
 * the table runs each set of labels through it.
 */
#include "almanac/chart/label_rows.h"

#include <gtest/gtest.h>

namespace {

using tavrel::RowLabel;

// The room between 4 px margins on a page 900 px wide.
constexpr double kMinLeft = 4;
constexpr double kMaxRight = 896;

// Whether two labels of one row overlap, or a line crosses a label in a row nearer the plot.
bool InTheWay(const std::vector<RowLabel>& labels, const tavrel::LabelRows& placed) {
  for (std::size_t a = 0; a < labels.size(); ++a) {
    const auto& pa = placed.Labels[a];
    for (std::size_t b = 0; b < labels.size(); ++b) {
      const auto& pb = placed.Labels[b];
      if (a == b) continue;
      // Labels that merely touch don't overlap, but a line exactly on a label's edge, tested next,
      // counts as crossing it.
      if (pa.Row == pb.Row && pa.Left < pb.Left + labels[b].Width && pb.Left < pa.Left + labels[a].Width)
        return true;
      if (labels[a].Line && pb.Row < pa.Row && labels[a].X >= pb.Left &&
          labels[a].X <= pb.Left + labels[b].Width)
        return true;
    }
  }
  return false;
}

// Runs of days, such as the polar days and nights of many years, `spacing` px apart.
std::vector<RowLabel> Runs(int count, double spacing) {
  std::vector<RowLabel> labels;
  // The labels are 60 px wide: 80 px apart they fit in one row, 40 px apart they overlap, and
  // every other one must move up.
  for (int k = 0; k < count; ++k) labels.push_back({40 + spacing * k, 60, false});
  return labels;
}

TEST(LabelRows, SetsLabelsOutOfEachOthersWay) {
  const struct {
    const char* name;
    std::vector<RowLabel> labels;
    int rows;
  } rows[] = {
      {"far apart: one row", {{200, 150, true}, {700, 150, true}}, 1},
      {"two close lines: one row, each label on its outer side", {{400, 100, true}, {410, 100, true}}, 1},
      {"a line beside a wide label at the edge: two rows",
       {{450, 180, true}, {850, 180, true}, {858, 80, true}},
       2},
      {"a run's label and a day inside it", {{840, 250, false}, {860, 80, true}}, 2},
      {"no label", {}, 1},
      {"the runs of many years with room: one row", Runs(11, 80), 1},
      {"the runs of many years close together: every other one above", Runs(20, 40), 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const tavrel::LabelRows placed = tavrel::PlaceLabels(row.labels, kMinLeft, kMaxRight);
    // InTheWay and the loop below index both lists alike, so a differing size has to end the test
    // here.
    ASSERT_EQ(placed.Labels.size(), row.labels.size());
    // An empty list still takes one row.
    EXPECT_EQ(placed.Rows, row.rows);
    EXPECT_FALSE(InTheWay(row.labels, placed));
    for (std::size_t k = 0; k < row.labels.size(); ++k) {
      EXPECT_GE(placed.Labels[k].Left, kMinLeft);
      EXPECT_LE(placed.Labels[k].Left + row.labels[k].Width, kMaxRight);
    }
  }
}

TEST(LabelRows, CentresALabelThatHasRoom) {
  const tavrel::LabelRows placed = tavrel::PlaceLabels({{300, 100, true}}, kMinLeft, kMaxRight);
  // Centred on its x: 300 - 100 / 2 = 250.
  EXPECT_DOUBLE_EQ(placed.Labels[0].Left, 250);
  EXPECT_EQ(placed.Labels[0].Row, 0);
}

TEST(LabelRows, KeepsALabelAtTheEdgeInside) {
  const tavrel::LabelRows placed = tavrel::PlaceLabels({{890, 100, false}}, kMinLeft, kMaxRight);
  // Centred it would run from 840 to 940, so it is pushed left until it ends at 896.
  EXPECT_DOUBLE_EQ(placed.Labels[0].Left, 796);
}

}  // namespace

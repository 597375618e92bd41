/*
 * Places labels by exhaustive search: each layout number decodes to a row and a side for every
 * label, LeftOf turns the side into a left edge, and Clashes scores the result. The work
 * multiplies with each further label.
 */
#include "almanac/chart/label_rows.h"

#include <algorithm>
#include <limits>

namespace tavrel {
namespace {

constexpr double kLabelGap = 10;  // px between two labels of one row
constexpr double kLineGap = 4;    // px between a line and a label beside it
constexpr int kSides = 3;         // centred, left of the place, right of it

double LeftOf(const RowLabel& label, int side, double minLeft, double maxRight) {
  double left = label.X - label.Width / 2;
  if (side == 1) left = label.X - kLineGap - label.Width;
  if (side == 2) left = label.X + kLineGap;
  // The inner max keeps the upper bound from falling below minLeft, as std::clamp requires; a
  // label too wide for the range starts at minLeft.
  return std::clamp(left, minLeft, std::max(minLeft, maxRight - label.Width));
}

int Clashes(const std::vector<RowLabel>& labels, const std::vector<PlacedLabel>& placed) {
  int clashes = 0;
  for (std::size_t a = 0; a < labels.size(); ++a) {
    for (std::size_t b = 0; b < labels.size(); ++b) {
      if (a == b) continue;
      const double aRight = placed[a].Left + labels[a].Width;
      const double bRight = placed[b].Left + labels[b].Width;
      // The a < b test counts an overlapping pair once; the line test below needs both orders.
      if (a < b && placed[a].Row == placed[b].Row && placed[a].Left < bRight + kLabelGap &&
          placed[b].Left < aRight + kLabelGap)
        ++clashes;
      // A line runs down from its label, so it can only cross labels in lower-numbered rows.
      if (labels[a].Line && placed[b].Row < placed[a].Row && labels[a].X > placed[b].Left - kLineGap &&
          labels[a].X < bRight + kLineGap)
        ++clashes;
    }
  }
  return clashes;
}

}  // namespace

LabelRows PlaceLabels(const std::vector<RowLabel>& labels, double minLeft, double maxRight) {
  const std::size_t count = labels.size();
  const int choices = kMaxLabelRows * kSides;
  // With no labels the one empty layout still reports one row.
  std::size_t layouts = 1;
  for (std::size_t k = 0; k < count; ++k) layouts *= choices;
  LabelRows best;
  int bestClashes = std::numeric_limits<int>::max();
  std::vector<PlacedLabel> placed(count);
  for (std::size_t layout = 0; layout < layouts; ++layout) {
    std::size_t code = layout;
    int rows = 1;
    bool allowed = true;
    for (std::size_t k = 0; k < count; ++k) {
      // Each base-choices digit is row * kSides + side, so 2 means row 0, right of the line.
      const int choice = static_cast<int>(code % choices);
      code /= choices;
      const int side = choice % kSides;
      allowed = allowed && (side == 0 || labels[k].Line);
      placed[k] = {LeftOf(labels[k], side, minLeft, maxRight), choice / kSides};
      rows = std::max(rows, placed[k].Row + 1);
    }
    if (!allowed) continue;
    const int clashes = Clashes(labels, placed);
    // Fewest clashes win, then fewest rows; on a full tie the earlier layout stays.
    if (clashes < bestClashes || (clashes == bestClashes && rows < best.Rows)) {
      bestClashes = clashes;
      best = {placed, rows};
    }
  }
  return best;
}

}  // namespace tavrel

#include "almanac/chart/label_rows.h"

#include <algorithm>
#include <limits>

namespace tavrel {
namespace {

constexpr double kLabelGap = 10;  // px between two labels of one row
constexpr double kLineGap = 4;    // px between a line and a label beside it
constexpr int kSides = 3;         // centred, left of the place, right of it
// Every layout of so many labels takes about a second.
constexpr std::size_t kMostLabelsLaidOutWhole = 8;

double LeftOf(const RowLabel& label, int side, double minLeft, double maxRight) {
  double left = label.X - label.Width / 2;
  if (side == 1) left = label.X - kLineGap - label.Width;
  if (side == 2) left = label.X + kLineGap;
  return std::clamp(left, minLeft, std::max(minLeft, maxRight - label.Width));
}

// Whether a's line runs through b, set in a row below a's.
bool LineCrosses(const RowLabel& a, const PlacedLabel& placedA, const RowLabel& b,
                 const PlacedLabel& placedB) {
  return a.Line && placedB.Row < placedA.Row && a.X > placedB.Left - kLineGap &&
         a.X < placedB.Left + b.Width + kLineGap;
}

// How the two labels clash: overlapping in one row, and each line through the other.
int PairClashes(const RowLabel& a, const PlacedLabel& placedA, const RowLabel& b,
                const PlacedLabel& placedB) {
  const bool overlap = placedA.Row == placedB.Row && placedA.Left < placedB.Left + b.Width + kLabelGap &&
                       placedB.Left < placedA.Left + a.Width + kLabelGap;
  return int{overlap} + int{LineCrosses(a, placedA, b, placedB)} + int{LineCrosses(b, placedB, a, placedA)};
}

int Clashes(const std::vector<RowLabel>& labels, const std::vector<PlacedLabel>& placed) {
  int clashes = 0;
  for (std::size_t a = 0; a < labels.size(); ++a) {
    for (std::size_t b = a + 1; b < labels.size(); ++b)
      clashes += PairClashes(labels[a], placed[a], labels[b], placed[b]);
  }
  return clashes;
}

// Every layout, the best of them.
LabelRows BestLayout(const std::vector<RowLabel>& labels, double minLeft, double maxRight) {
  const std::size_t count = labels.size();
  const int choices = kMaxLabelRows * kSides;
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
      const int choice = static_cast<int>(code % choices);
      code /= choices;
      const int side = choice % kSides;
      allowed = allowed && (side == 0 || labels[k].Line);
      placed[k] = {LeftOf(labels[k], side, minLeft, maxRight), choice / kSides};
      rows = std::max(rows, placed[k].Row + 1);
    }
    if (!allowed) continue;
    const int clashes = Clashes(labels, placed);
    if (clashes < bestClashes || (clashes == bestClashes && rows < best.Rows)) {
      bestClashes = clashes;
      best = {placed, rows};
    }
  }
  return best;
}

// Each label in turn where it clashes least with those set before it, the
// lowest row and the centre first.
LabelRows GreedyLayout(const std::vector<RowLabel>& labels, double minLeft, double maxRight) {
  LabelRows layout;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    PlacedLabel best;
    int bestClashes = std::numeric_limits<int>::max();
    for (int row = 0; row < kMaxLabelRows && bestClashes > 0; ++row) {
      for (int side = 0; side < (labels[k].Line ? kSides : 1) && bestClashes > 0; ++side) {
        const PlacedLabel candidate{LeftOf(labels[k], side, minLeft, maxRight), row};
        int clashes = 0;
        for (std::size_t j = 0; j < k; ++j)
          clashes += PairClashes(labels[k], candidate, labels[j], layout.Labels[j]);
        if (clashes < bestClashes) {
          bestClashes = clashes;
          best = candidate;
        }
      }
    }
    layout.Labels.push_back(best);
    layout.Rows = std::max(layout.Rows, best.Row + 1);
  }
  return layout;
}

}  // namespace

LabelRows PlaceLabels(const std::vector<RowLabel>& labels, double minLeft, double maxRight) {
  // Every layout of more labels would take far too long: 9 choices each.
  if (labels.size() > kMostLabelsLaidOutWhole) return GreedyLayout(labels, minLeft, maxRight);
  return BestLayout(labels, minLeft, maxRight);
}

}  // namespace tavrel

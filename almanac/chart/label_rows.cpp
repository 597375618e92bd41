#include "almanac/chart/label_rows.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tavrel {
namespace {

constexpr double kLabelGap = 10;  // px between two labels of one row
constexpr double kLineGap = 4;    // px between a line and a label beside it
constexpr int kSides = 3;         // centred, left of the place, right of it
// Every layout of so many labels is searched for the best.
constexpr std::size_t kMostLabelsLaidOutWhole = 8;

double LeftOf(const RowLabel& label, int side, double minLeft, double maxRight) {
  double left = label.X - label.Width / 2;
  if (side == 1) left = label.X - kLineGap - label.Width;
  if (side == 2) left = label.X + kLineGap;
  // The inner max keeps the upper bound from falling below minLeft, as std::clamp requires; a
  // label too wide for the range starts at minLeft.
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

// The layouts in their order, the last label's choice the most significant
// (row by row, each centred, left, right), the first one best in fewest
// clashes, then fewest rows. A part of a layout that already clashes and
// takes rows as much as the best so far is not completed: more labels only add.
class LayoutSearch {
 public:
  LayoutSearch(const std::vector<RowLabel>& labels, double minLeft, double maxRight)
      : labels_(labels), options_(labels.size()), choice_(labels.size()) {
    for (std::size_t k = 0; k < labels.size(); ++k) {
      for (int choice = 0; choice < kChoices; ++choice)
        options_[k][choice] = {LeftOf(labels[k], choice % kSides, minLeft, maxRight), choice / kSides};
    }
  }

  LabelRows Best() {
    Complete(labels_.size(), 0, 1);
    return best_;
  }

 private:
  static constexpr int kChoices = kMaxLabelRows * kSides;

  // Chooses for the labels below `count`, those from it on chosen already.
  void Complete(std::size_t count, int clashes, int rows) {
    if (count == 0) {
      if (clashes < bestClashes_ || (clashes == bestClashes_ && rows < best_.Rows)) {
        bestClashes_ = clashes;
        best_.Rows = rows;
        best_.Labels.clear();
        for (std::size_t k = 0; k < labels_.size(); ++k) best_.Labels.push_back(options_[k][choice_[k]]);
      }
      return;
    }
    const std::size_t k = count - 1;
    for (int choice = 0; choice < kChoices; ++choice) {
      if (choice % kSides != 0 && !labels_[k].Line) continue;
      int more = clashes;
      for (std::size_t j = count; j < labels_.size(); ++j)
        more += PairClashes(labels_[k], options_[k][choice], labels_[j], options_[j][choice_[j]]);
      const int moreRows = std::max(rows, choice / kSides + 1);
      if (more > bestClashes_ || (more == bestClashes_ && moreRows >= best_.Rows)) continue;
      choice_[k] = choice;
      Complete(k, more, moreRows);
    }
  }

  const std::vector<RowLabel>& labels_;
  std::vector<std::array<PlacedLabel, kChoices>> options_;
  std::vector<int> choice_;
  LabelRows best_;
  int bestClashes_ = std::numeric_limits<int>::max();
};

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
  // The layouts of more labels grow too many to search: 9 choices each.
  if (labels.size() > kMostLabelsLaidOutWhole) return GreedyLayout(labels, minLeft, maxRight);
  return LayoutSearch(labels, minLeft, maxRight).Best();
}

}  // namespace tavrel

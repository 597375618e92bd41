#pragma once

#include <vector>

namespace tavrel {

// A label to set in one of the rows above a plot, beside the place X it names.
struct RowLabel {
  double X = 0;       // px
  double Width = 0;   // px, as estimated
  bool Line = false;  // a line runs from the label down through the rows below it
};

struct PlacedLabel {
  double Left = 0;  // px
  int Row = 0;      // 0 next to the plot
};

struct LabelRows {
  std::vector<PlacedLabel> Labels;  // one for each label, in their order
  int Rows = 1;
};

inline constexpr int kMaxLabelRows = 3;

// Sets each label centred on its place, or to its left or right when it has a
// line, in one of up to three rows, kept within [minLeft, maxRight]: so that
// no two labels of a row overlap and no line crosses a label of a row below
// its own. Of all such layouts the one with the fewest rows wins; where there
// is none, the one with the fewest such clashes. Made for the few marks of a
// chart: of up to eight labels it finds the best of all layouts, leaving out
// those that cannot beat the best found; more (the polar days and nights of
// many years) it sets one by one, each where it clashes least with those
// before it.
LabelRows PlaceLabels(const std::vector<RowLabel>& labels, double minLeft, double maxRight);

}  // namespace tavrel

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "almanac/chart/chart_model.h"

namespace tavrel {

// A labelled mark of the chart: one day, shown by a line through its column,
// or a run of days, shown by a bracket across them.
struct ChartMarker {
  std::size_t First = 0;  // index into the chart's days
  std::size_t Last = 0;   // the same for one day
  std::string Text;
  bool Dashed = false;  // the day lengths' lines are dashed, today's is solid
  bool Bracket() const { return Last > First; }
};

// The marks of a range of consecutive days, gathered as the days come, one
// at a time, keeping only the runs and the candidates for the extremes:
// every run of days on which the sun stays up ("Polar day", the longest
// days) and every run on which it stays down ("Polar night"), those at the
// range's two ends too; then the longest and the shortest of the other days
// with their lengths, where no polar run already stands for them; then today
// when it lies in the range. A length is compared to a fraction of a second
// where the days have it; where only minutes are known, an extreme length
// recurs on several days around the solstice and is marked at the day of the
// biggest group of such days lying within a week of each other that lies
// nearest the group's middle. Where every day has the same length only the
// longest is marked. A date carries its year where the range also holds that
// day of another year.
class ChartMarkerDays {
 public:
  // The next day of the range.
  void Add(const ChartDay& day);
  // The marks of the days added, the first of them on `first`.
  std::vector<ChartMarker> Markers(const GregorianDate& first, std::optional<std::size_t> today) const;

 private:
  // The days with the most extreme length so far, grouped where no more than
  // a week lies from one to the next: the group still open and the biggest
  // closed one (the first of equal ones), each day with its minutes.
  struct Extreme {
    explicit Extreme(bool longest) : Longest(longest) {}
    bool Longest;
    std::optional<double> Length;
    std::vector<std::pair<std::size_t, int>> Open;
    std::vector<std::pair<std::size_t, int>> Biggest;
    void Add(std::size_t day, double length, int minutes);
    const std::vector<std::pair<std::size_t, int>>& BiggestGroup() const;
  };
  struct Run {
    std::size_t First = 0;
    std::size_t Last = 0;
  };

  std::size_t count_ = 0;
  std::vector<Run> polarDays_;
  std::vector<Run> polarNights_;
  Extreme longest_{true};
  Extreme shortest_{false};
};

// The marks of a chart's days, as ChartMarkerDays gives them.
std::vector<ChartMarker> ChartMarkersOf(const DaylightChart& chart);

}  // namespace tavrel

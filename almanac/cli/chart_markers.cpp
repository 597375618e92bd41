/*
 * Picks the days of a chart worth a label and words their texts. ChartMarkersOf first finds the
 * greatest and the least day length, then ExtremeMarker looks up the longest run of days with that
 * length and marks the run or its middle day. Today comes last, so the order of the markers is
 * fixed.
 */
#include "almanac/cli/chart_markers.h"

#include <optional>

#include "almanac/cli/chart_texts.h"

namespace tavrel {
namespace {

// Both ends are included, so a single day has First equal to Last.
struct Run {
  std::size_t First = 0;
  std::size_t Last = 0;
};

std::string DateLabel(const GregorianDate& date, bool withYear) {
  return withYear ? DayMonthYearText(date) : DayMonthText(date);
}

std::optional<int> ExtremeLength(const DaylightChart& chart, bool longest) {
  std::optional<int> best;
  for (const ChartDay& day : chart.Days) {
    const auto& length = day.DayLengthMinutes;
    // Days without a length are passed over; if no day has one, the result is empty and no extreme
    // is marked.
    if (length && (!best || (longest ? *length > *best : *length < *best))) best = length;
  }
  return best;
}

Run LongestRunOf(const DaylightChart& chart, int length) {
  Run best;
  std::size_t bestCount = 0;
  for (std::size_t k = 0; k < chart.Days.size(); ++k) {
    // An empty length compares unequal to any number, so a day without one also ends a run.
    if (chart.Days[k].DayLengthMinutes != length) continue;
    const std::size_t first = k;
    while (k + 1 < chart.Days.size() && chart.Days[k + 1].DayLengthMinutes == length) ++k;
    // Strictly greater, so the first of equally long runs stays.
    if (k - first + 1 > bestCount) {
      best = {first, k};
      bestCount = k - first + 1;
    }
  }
  return best;
}

ChartMarker ExtremeMarker(const DaylightChart& chart, int length, bool longest, bool withYear) {
  const Run run = LongestRunOf(chart, length);
  ChartMarker marker;
  marker.Dashed = true;
  // The length decides the wording, not `longest`: when each day has length 0, the "longest"
  // marker reads "Polar night".
  if (length == 0 || length == kMinutesPerClockDay) {
    marker.First = run.First;
    marker.Last = run.Last;
    std::string dates = DateLabel(chart.Days[run.First].Date, withYear);
    if (run.Last > run.First) dates += " – " + DateLabel(chart.Days[run.Last].Date, withYear);
    marker.Text = std::string(length == 0 ? "Polar night " : "Polar day ") + dates;
    return marker;
  }
  // Halves round down: a run from 170 to 173 is marked at 171.
  marker.First = marker.Last = (run.First + run.Last) / 2;
  marker.Text = std::string(longest ? "Longest day " : "Shortest day ") +
                DateLabel(chart.Days[marker.First].Date, withYear) + ": " + DurationText(length);
  return marker;
}

}  // namespace

std::vector<ChartMarker> ChartMarkersOf(const DaylightChart& chart) {
  std::vector<ChartMarker> markers;
  if (chart.Days.empty()) return markers;
  // Comparing the two ends is enough as long as the days are in date order.
  const bool withYear = chart.Days.front().Date.Year != chart.Days.back().Date.Year;
  const auto longest = ExtremeLength(chart, true);
  const auto shortest = ExtremeLength(chart, false);
  if (longest) markers.push_back(ExtremeMarker(chart, *longest, true, withYear));
  // Both extremes are found or neither is, so `longest` holds a value whenever `shortest` does.
  if (shortest && *shortest != *longest) markers.push_back(ExtremeMarker(chart, *shortest, false, withYear));
  if (chart.Today && *chart.Today < chart.Days.size()) {
    markers.push_back(
        {*chart.Today, *chart.Today, "Today " + DateLabel(chart.Days[*chart.Today].Date, withYear), false});
  }
  return markers;
}

}  // namespace tavrel

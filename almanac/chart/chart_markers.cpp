#include "almanac/chart/chart_markers.h"

#include <optional>

#include "almanac/text/chart_texts.h"

namespace tavrel {
namespace {

// Rounded to the minute, the longest day's length recurs on days around the
// solstice with a shorter one between; occurrences this close count as one.
constexpr std::size_t kClusterGap = 7;  // days

struct Run {
  std::size_t First = 0;
  std::size_t Last = 0;
  std::size_t Count = 0;  // of the days in it with the length
};

// A date carries its year where the range holds the same day of another year.
std::string DateLabel(const DaylightChart& chart, std::size_t index) {
  const GregorianDate& date = chart.Days[index].Date;
  for (const ChartDay& day : chart.Days) {
    if (day.Date.Day == date.Day && day.Date.Month == date.Month && day.Date.Year != date.Year)
      return DayMonthYearText(date);
  }
  return DayMonthText(date);
}

std::optional<int> ExtremeLength(const DaylightChart& chart, bool longest) {
  std::optional<int> best;
  for (const ChartDay& day : chart.Days) {
    const auto& length = day.DayLengthMinutes;
    if (length && (!best || (longest ? *length > *best : *length < *best))) best = length;
  }
  return best;
}

// The days with that length, grouped where no more than `gap` days lie from
// one to the next: the group with the most of them, the first of equal ones.
Run BiggestGroupOf(const DaylightChart& chart, int length, std::size_t gap) {
  Run best;
  Run group;
  for (std::size_t k = 0; k < chart.Days.size(); ++k) {
    if (chart.Days[k].DayLengthMinutes != length) continue;
    if (group.Count > 0 && k - group.Last <= gap) {
      group.Last = k;
      ++group.Count;
    } else {
      group = {k, k, 1};
    }
    if (group.Count > best.Count) best = group;
  }
  return best;
}

ChartMarker ExtremeMarker(const DaylightChart& chart, int length, bool longest) {
  ChartMarker marker;
  marker.Dashed = true;
  if (length == 0 || length == kMinutesPerDay) {
    const Run run = BiggestGroupOf(chart, length, 1);
    marker.First = run.First;
    marker.Last = run.Last;
    std::string dates = DateLabel(chart, run.First);
    if (run.Last > run.First) dates += " – " + DateLabel(chart, run.Last);
    marker.Text = std::string(length == 0 ? "Polar night " : "Polar day ") + dates;
    return marker;
  }
  const Run group = BiggestGroupOf(chart, length, kClusterGap);
  // The day with that length nearest the group's middle.
  const std::size_t middle = (group.First + group.Last) / 2;
  std::size_t nearest = group.First;
  for (std::size_t k = group.First; k <= group.Last; ++k) {
    const auto distance = [&](std::size_t day) { return day > middle ? day - middle : middle - day; };
    if (chart.Days[k].DayLengthMinutes == length && distance(k) < distance(nearest)) nearest = k;
  }
  marker.First = marker.Last = nearest;
  marker.Text = std::string(longest ? "Longest day " : "Shortest day ") + DateLabel(chart, marker.First) +
                ": " + DurationText(length);
  return marker;
}

}  // namespace

std::vector<ChartMarker> ChartMarkersOf(const DaylightChart& chart) {
  std::vector<ChartMarker> markers;
  if (chart.Days.empty()) return markers;
  const auto longest = ExtremeLength(chart, true);
  const auto shortest = ExtremeLength(chart, false);
  if (longest) markers.push_back(ExtremeMarker(chart, *longest, true));
  if (shortest && *shortest != *longest) markers.push_back(ExtremeMarker(chart, *shortest, false));
  if (chart.Today && *chart.Today < chart.Days.size()) {
    markers.push_back({*chart.Today, *chart.Today, "Today " + DateLabel(chart, *chart.Today), false});
  }
  return markers;
}

}  // namespace tavrel

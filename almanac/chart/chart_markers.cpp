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

// Whether the sun stays up (true) or down (false) all day, or neither.
std::optional<bool> StaysOf(const ChartDay& day) {
  if (day.StaysUp) return day.StaysUp;
  if (day.DayLengthMinutes == 0) return false;
  if (day.DayLengthMinutes == kMinutesPerDay) return true;
  return std::nullopt;
}

std::optional<double> LengthOf(const ChartDay& day) {
  if (day.DayLengthSeconds) return day.DayLengthSeconds;
  if (day.DayLengthMinutes) return *day.DayLengthMinutes * 60.0;
  return std::nullopt;
}

// The extreme length among the days on which the sun rises or sets.
std::optional<double> ExtremeLength(const DaylightChart& chart, bool longest) {
  std::optional<double> best;
  for (const ChartDay& day : chart.Days) {
    const auto length = LengthOf(day);
    if (length && !StaysOf(day) && (!best || (longest ? *length > *best : *length < *best))) best = length;
  }
  return best;
}

// The days with that length, grouped where no more than `gap` days lie from
// one to the next: the group with the most of them, the first of equal ones.
Run BiggestGroupOf(const DaylightChart& chart, double length, std::size_t gap) {
  Run best;
  Run group;
  for (std::size_t k = 0; k < chart.Days.size(); ++k) {
    if (StaysOf(chart.Days[k]) || LengthOf(chart.Days[k]) != length) continue;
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

// Every run of days on which the sun stays up, or stays down, those at the range's ends too.
void AddPolarRuns(const DaylightChart& chart, bool up, std::vector<ChartMarker>& markers) {
  for (std::size_t k = 0; k < chart.Days.size(); ++k) {
    if (StaysOf(chart.Days[k]) != up) continue;
    std::size_t last = k;
    while (last + 1 < chart.Days.size() && StaysOf(chart.Days[last + 1]) == up) ++last;
    std::string dates = DateLabel(chart, k);
    if (last > k) dates += " – " + DateLabel(chart, last);
    markers.push_back({k, last, std::string(up ? "Polar day " : "Polar night ") + dates, true});
    k = last;
  }
}

ChartMarker ExtremeMarker(const DaylightChart& chart, double length, bool longest) {
  ChartMarker marker;
  marker.Dashed = true;
  const Run group = BiggestGroupOf(chart, length, kClusterGap);
  // The day with that length nearest the group's middle.
  const std::size_t middle = (group.First + group.Last) / 2;
  std::size_t nearest = group.First;
  for (std::size_t k = group.First; k <= group.Last; ++k) {
    const auto distance = [&](std::size_t day) { return day > middle ? day - middle : middle - day; };
    if (!StaysOf(chart.Days[k]) && LengthOf(chart.Days[k]) == length && distance(k) < distance(nearest))
      nearest = k;
  }
  marker.First = marker.Last = nearest;
  marker.Text = std::string(longest ? "Longest day " : "Shortest day ") + DateLabel(chart, marker.First) +
                ": " + DurationText(chart.Days[nearest].DayLengthMinutes.value_or(0));
  return marker;
}

}  // namespace

std::vector<ChartMarker> ChartMarkersOf(const DaylightChart& chart) {
  std::vector<ChartMarker> markers;
  if (chart.Days.empty()) return markers;
  const std::size_t before = markers.size();
  AddPolarRuns(chart, true, markers);
  const bool polarDay = markers.size() > before;
  const std::size_t beforeNight = markers.size();
  AddPolarRuns(chart, false, markers);
  const bool polarNight = markers.size() > beforeNight;
  // A polar day is the longest day and needs no length; a polar night the shortest.
  const auto longest = ExtremeLength(chart, true);
  const auto shortest = ExtremeLength(chart, false);
  if (longest && !polarDay) markers.push_back(ExtremeMarker(chart, *longest, true));
  if (shortest && !polarNight && (*shortest != *longest || polarDay))
    markers.push_back(ExtremeMarker(chart, *shortest, false));
  if (chart.Today && *chart.Today < chart.Days.size()) {
    markers.push_back({*chart.Today, *chart.Today, "Today " + DateLabel(chart, *chart.Today), false});
  }
  return markers;
}

}  // namespace tavrel

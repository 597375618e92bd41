/*
 * Checks which days of a chart are marked, in what order and with what words. Each row builds a
 * chart from a first date and a list of day lengths, and the resulting markers are written one to
 * a line. Comparing that one text covers the indices, the dashes and the wording together.
 */
#include "almanac/chart/chart_markers.h"

#include <gtest/gtest.h>

namespace {

// Consecutive days from `first` with these day lengths (-1: none).
tavrel::DaylightChart ChartOf(tavrel::GregorianDate first, const std::vector<int>& lengths,
                              std::optional<std::size_t> today = std::nullopt) {
  // Only dates, lengths and today are filled in; the bands, noon and offsets keep their defaults,
  // so the expected markers rest on these three alone.
  tavrel::DaylightChart chart;
  tavrel::GregorianDate date = first;
  for (const int length : lengths) {
    tavrel::ChartDay day;
    day.Date = date;
    // Zero is a real length, that of a polar night, so it takes a negative number to leave the
    // field unset.
    if (length >= 0) day.DayLengthMinutes = length;
    chart.Days.push_back(day);
    date = tavrel::NextDay(date);
  }
  chart.Today = today;
  return chart;
}

std::string MarkersText(const std::vector<tavrel::ChartMarker>& markers) {
  std::string text;
  for (const auto& marker : markers) {
    // The indices count from 0 and both ends are included: a marker of a single day shows the same
    // number twice.
    text += "[" + std::to_string(marker.First) + "-" + std::to_string(marker.Last) +
            (marker.Dashed ? " dashed" : "") + "] " + marker.Text + "\n";
  }
  return text;
}

// Equal lengths are settled by position. The three days of 620 min at indices 2 to 4 are marked at
// 3, which is 21 Jun. A length of 420 at 2, 4 and 6 is marked at 4. With 1054 at 0 and 2, the
// middle day has only 1053, and of the two equally near days the earlier is marked. Lengths of 0
// and 1440 are marked as whole runs instead, so of the nights 0-1 and 7-9 the longer one is named.
// The 366 days from 1 Jan 2026 hold 1 Jan twice, hence the year in that text.
TEST(ChartMarkers, MarkTheExtremeDaysAndToday) {
  const struct {
    const char* name;
    tavrel::DaylightChart chart;
    std::string markers;
  } rows[] = {
      {"a run of equal longest days is marked at its middle",
       ChartOf({18, 6, 2026}, {600, 610, 620, 620, 620, 610}),
       "[3-3 dashed] Longest day 21 Jun: 10 h 20 min\n[0-0 dashed] Shortest day 18 Jun: 10 h 00 min\n"},
      {"polar day and night as their runs, the longer of two",
       ChartOf({1, 1, 2026}, {0, 0, 300, 1440, 1440, 1440, 300, 0, 0, 0}),
       "[3-5 dashed] Polar day 4 Jan – 6 Jan\n[7-9 dashed] Polar night 8 Jan – 10 Jan\n"},
      {"one polar day alone", ChartOf({1, 6, 2026}, {1400, 1440, 1400}),
       "[1-1 dashed] Polar day 2 Jun\n[0-0 dashed] Shortest day 1 Jun: 23 h 20 min\n"},
      {"days all alike: the longest only", ChartOf({1, 6, 2026}, {1440, 1440, 1440}),
       "[0-2 dashed] Polar day 1 Jun – 3 Jun\n"},
      {"days without a length are left out", ChartOf({1, 3, 2026}, {-1, 700, -1, 710, -1}),
       "[3-3 dashed] Longest day 4 Mar: 11 h 50 min\n[1-1 dashed] Shortest day 2 Mar: 11 h 40 min\n"},
      {"no day with a length: today only", ChartOf({1, 3, 2026}, {-1, -1}, 1), "[1-1] Today 2 Mar\n"},
      {"today in the range", ChartOf({20, 12, 2026}, {420, 418, 419}, 2),
       "[0-0 dashed] Longest day 20 Dec: 7 h 00 min\n[1-1 dashed] Shortest day 21 Dec: 6 h 58 min\n"
       "[2-2] Today 22 Dec\n"},
      {"today beyond the range is not marked", ChartOf({20, 12, 2026}, {-1, -1}, 5), ""},
      {"the extreme length recurring within a week: its day nearest the group's middle",
       ChartOf({15, 12, 2026}, {430, 421, 420, 421, 420, 421, 420, 421, 430, 425}),
       "[0-0 dashed] Longest day 15 Dec: 7 h 10 min\n[4-4 dashed] Shortest day 19 Dec: 7 h 00 min\n"},
      {"the group's middle without that length: the nearest day with it",
       ChartOf({19, 6, 2026}, {1054, 1053, 1054, 1050}),
       "[0-0 dashed] Longest day 19 Jun: 17 h 34 min\n[3-3 dashed] Shortest day 22 Jun: 17 h 30 min\n"},
      {"a day the range holds in two years has its year", ChartOf({1, 1, 2026}, std::vector<int>(366, -1), 0),
       "[0-0] Today 1 Jan 2026\n"},
      {"a range across a new year needs no years", ChartOf({31, 12, 2026}, {500, 501}),
       "[1-1 dashed] Longest day 1 Jan: 8 h 21 min\n[0-0 dashed] Shortest day 31 Dec: 8 h 20 min\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(MarkersText(tavrel::ChartMarkersOf(row.chart)), row.markers);
  }
}

}  // namespace

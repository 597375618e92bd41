/*
 * Chooses the days a chart marks and words their labels. Add takes the days one by one and puts
 * each into a polar run or, if its length is known, before both extremes; Markers then turns what
 * was gathered into marks. Dates are worked out from the first day and an index, so days must come
 * consecutively, and one with no length still has to be added.
 */
#include "almanac/chart/chart_markers.h"

#include <tuple>

#include "almanac/chart/chart_columns.h"
#include "almanac/text/chart_texts.h"

namespace tavrel {
namespace {

// Rounded to the minute, the longest day's length recurs on days around the
// solstice with a shorter one between; occurrences this close count as one.
constexpr std::size_t kClusterGap = 7;  // days

bool Before(const GregorianDate& a, const GregorianDate& b) {
  return std::tie(a.Year, a.Month, a.Day) < std::tie(b.Year, b.Month, b.Day);
}

// A date carries its year where the range [first, last] holds the same day of another year.
std::string DateLabel(const GregorianDate& first, const GregorianDate& last, const GregorianDate& date) {
  // Tries the same day in each other year of the range. From 20 March 2024 to 20 March 2025, 20
  // March gets its year and 21 March does not; 29 February is passed over in years without one.
  for (std::int32_t year = first.Year; year <= last.Year; ++year) {
    const GregorianDate other{date.Day, date.Month, year};
    if (year != date.Year && IsRealGregorianDate(other) && !Before(other, first) && !Before(last, other))
      return DayMonthYearText(date);
  }
  return DayMonthText(date);
}

// Whether the sun stays up (true) or down (false) all day, or neither.
std::optional<bool> StaysOf(const ChartDay& day) {
  // The almanac's own word goes before the length. An unknown length equals neither 0 nor 1440, so
  // such a day ends as neither.
  if (day.StaysUp) return day.StaysUp;
  if (day.DayLengthMinutes == 0) return false;
  if (day.DayLengthMinutes == kMinutesPerDay) return true;
  return std::nullopt;
}

// In seconds from either source, so that the two kinds compare on one scale.
std::optional<double> LengthOf(const ChartDay& day) {
  if (day.DayLengthSeconds) return day.DayLengthSeconds;
  if (day.DayLengthMinutes) return *day.DayLengthMinutes * 60.0;
  return std::nullopt;
}

}  // namespace

void ChartMarkerDays::Extreme::Add(std::size_t day, double length, int minutes) {
  // A new extreme makes all groups gathered so far worthless; a length that merely equals it goes
  // on to the grouping below.
  if (!Length || (Longest ? length > *Length : length < *Length)) {
    Length = length;
    Open.assign(1, {day, minutes});
    Biggest.clear();
    return;
  }
  if (length != *Length) return;
  // Measured from the group's latest day, not its first, so a group can span more than a week:
  // days 170, 176 and 182 are one group, while 190 would start another.
  if (day - Open.back().first <= kClusterGap) {
    Open.push_back({day, minutes});
    return;
  }
  // Only a strictly bigger group replaces the kept one, so the earlier of equals stays.
  if (Open.size() > Biggest.size()) Biggest = std::move(Open);
  Open.assign(1, {day, minutes});
}

const std::vector<std::pair<std::size_t, int>>& ChartMarkerDays::Extreme::BiggestGroup() const {
  // The last group is never closed by Add, so it has to compete here.
  return Open.size() > Biggest.size() ? Open : Biggest;
}

void ChartMarkerDays::Add(const ChartDay& day) {
  const std::size_t index = count_++;
  if (const auto stays = StaysOf(day)) {
    std::vector<Run>& runs = *stays ? polarDays_ : polarNights_;
    // Any other day in between leaves a gap in the indices and so starts a new run.
    if (!runs.empty() && runs.back().Last + 1 == index) {
      runs.back().Last = index;
    } else {
      runs.push_back({index, index});
    }
    return;
  }
  if (const auto length = LengthOf(day)) {
    const int minutes = day.DayLengthMinutes.value_or(0);
    longest_.Add(index, *length, minutes);
    shortest_.Add(index, *length, minutes);
  }
}

std::vector<ChartMarker> ChartMarkerDays::Markers(const GregorianDate& first,
                                                  std::optional<std::size_t> today) const {
  std::vector<ChartMarker> markers;
  if (count_ == 0) return markers;
  const GregorianDate last = DaysAfter(first, count_ - 1);
  const auto label = [&](std::size_t index) { return DateLabel(first, last, DaysAfter(first, index)); };
  for (const bool up : {true, false}) {
    for (const Run& run : up ? polarDays_ : polarNights_) {
      std::string dates = label(run.First);
      if (run.Last > run.First) dates += " – " + label(run.Last);
      markers.push_back({run.First, run.Last, std::string(up ? "Polar day " : "Polar night ") + dates, true});
    }
  }
  // The day with the extreme length nearest its group's middle.
  const auto extremeMarker = [&](const Extreme& extreme) {
    const auto& group = extreme.BiggestGroup();
    const std::size_t middle = (group.front().first + group.back().first) / 2;
    const auto distance = [&](std::size_t day) { return day > middle ? day - middle : middle - day; };
    std::pair<std::size_t, int> nearest = group.front();
    for (const auto& day : group) {
      // With days 170, 171 and 174 the middle is 172 and 171 is nearest; at equal distance the
      // earlier day stays.
      if (distance(day.first) < distance(nearest.first)) nearest = day;
    }
    return ChartMarker{nearest.first, nearest.first,
                       std::string(extreme.Longest ? "Longest day " : "Shortest day ") +
                           label(nearest.first) + ": " + DurationText(nearest.second),
                       true};
  };
  // A polar day is the longest day and needs no length; a polar night the shortest.
  const bool polarDay = !polarDays_.empty();
  const bool polarNight = !polarNights_.empty();
  if (longest_.Length && !polarDay) markers.push_back(extremeMarker(longest_));
  // Both extremes are fed the same days, so longest_ has a length whenever shortest_ does. Equal
  // lengths drop this mark only if the longest day was marked above, which a polar day prevents.
  if (shortest_.Length && !polarNight && (*shortest_.Length != *longest_.Length || polarDay))
    markers.push_back(extremeMarker(shortest_));
  if (today && *today < count_) markers.push_back({*today, *today, "Today " + label(*today), false});
  return markers;
}

std::vector<ChartMarker> ChartMarkersOf(const DaylightChart& chart) {
  ChartMarkerDays days;
  for (const ChartDay& day : chart.Days) days.Add(day);
  // Must come before front(), which needs a day to read.
  if (chart.Days.empty()) return {};
  return days.Markers(chart.Days.front().Date, chart.Today);
}

}  // namespace tavrel

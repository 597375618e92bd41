/*
 * Makes one pass over a day's crossings, carrying whether the sun is up and since which minute,
 * and closes a span at each sinking.
 */
#include "almanac/chart/band_spans.h"

#include <algorithm>

namespace tavrel {

std::vector<ClockSpan> SpansAbove(const BandDay& day) {
  if (day.Crossings.empty()) {
    if (day.AboveAllDay) return {{0, kMinutesPerDay}};
    return {};
  }
  std::vector<ClockSpan> spans;
  // The state before the first crossing is the opposite of its direction.
  bool above = !day.Crossings.front().Rising;
  int from = 0;
  for (const BandCrossing& crossing : day.Crossings) {
    const int minute = std::clamp(crossing.Minute, 0, kMinutesPerDay);
    if (crossing.Rising == above) continue;
    if (crossing.Rising) {
      from = minute;
    } else if (minute > from) {
      spans.push_back({from, minute});
    }
    above = crossing.Rising;
  }
  if (above && from < kMinutesPerDay) spans.push_back({from, kMinutesPerDay});
  return spans;
}

}  // namespace tavrel

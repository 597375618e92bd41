#include "almanac/place/next_event.h"

namespace tavrel {

std::optional<date::sys_seconds> NextEventTarget(date::sys_seconds now, std::chrono::minutes offset,
                                                 date::year_month_day firstDay,
                                                 const EventInstantsOfDay& instantsOf) {
  const date::sys_seconds last = now + kWaitHorizon;
  // Two days more than the horizon: the first local day starts before now, and
  // the clocks may have moved forward by the horizon's end.
  for (date::sys_days day{firstDay}; day <= date::sys_days{firstDay} + kWaitHorizon + date::days(1);
       day += date::days(1)) {
    for (const date::sys_seconds instant : instantsOf(date::year_month_day{day})) {
      const date::sys_seconds target = instant + offset;
      if (target <= now) continue;
      if (target > last) return std::nullopt;
      return target;
    }
  }
  return std::nullopt;
}

}  // namespace tavrel

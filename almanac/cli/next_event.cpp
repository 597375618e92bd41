#include "almanac/cli/next_event.h"

namespace tavrel {

std::optional<std::chrono::sys_seconds> NextEventTarget(std::chrono::sys_seconds now,
                                                        std::chrono::minutes offset, GregorianDate firstDay,
                                                        const EventInstantsOfDay& instantsOf) {
  const std::chrono::sys_seconds last = now + kWaitHorizon;
  GregorianDate day = firstDay;
  // Two days more than the horizon: the first local day starts before now, and
  // the clocks may be ahead by the end of it.
  for (int k = 0; k < kWaitHorizon.count() + 2; ++k, day = NextDay(day)) {
    for (const std::chrono::sys_seconds instant : instantsOf(day)) {
      const std::chrono::sys_seconds target = instant + offset;
      if (target <= now) continue;
      if (target > last) return std::nullopt;
      return target;
    }
  }
  return std::nullopt;
}

}  // namespace tavrel

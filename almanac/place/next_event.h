#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <date/date.h>

namespace tavrel {

// How far ahead a wait looks for its event.
inline constexpr date::days kWaitHorizon{366};

// The instants of the awaited event within one local day, in order.
using EventInstantsOfDay = std::function<std::vector<date::sys_seconds>(date::year_month_day localDay)>;

// The first instant of the event plus `offset` that lies after `now`, looked
// for from `firstDay`, the local date of now minus the offset (no event of an
// earlier day can qualify), day by day; empty when none falls within
// kWaitHorizon of `now`.
std::optional<date::sys_seconds> NextEventTarget(date::sys_seconds now, std::chrono::minutes offset,
                                                 date::year_month_day firstDay,
                                                 const EventInstantsOfDay& instantsOf);

}  // namespace tavrel

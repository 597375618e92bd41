#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "almanac/cli/gregorian_date.h"

namespace tavrel {

// How far ahead a wait looks for its event.
inline constexpr std::chrono::days kWaitHorizon{366};

// The instants of the awaited event within one local day, in order.
using EventInstantsOfDay =
    std::function<std::vector<std::chrono::sys_seconds>(const GregorianDate& localDay)>;

// The first instant of the event plus `offset` that lies after `now`, looked
// for from `firstDay`, the local date of now minus the offset (no event of an
// earlier day can qualify), day by day; empty when none falls within
// kWaitHorizon of `now`.
std::optional<std::chrono::sys_seconds> NextEventTarget(std::chrono::sys_seconds now,
                                                        std::chrono::minutes offset, GregorianDate firstDay,
                                                        const EventInstantsOfDay& instantsOf);

}  // namespace tavrel

#pragma once

#include <chrono>
#include <cmath>

namespace tavrel {

// An instant as the sky's searches take and give it: seconds since 1970 as a double.
inline double SecondsOf(std::chrono::sys_seconds instant) {
  return static_cast<double>(instant.time_since_epoch().count());
}

// An instant of the search to the nearest second.
inline std::chrono::sys_seconds InstantOf(double seconds) {
  return std::chrono::sys_seconds{std::chrono::seconds(static_cast<long long>(std::floor(seconds + 0.5)))};
}

}  // namespace tavrel

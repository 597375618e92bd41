#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "almanac/place/next_event.h"
#include "almanac/place/wall_clock.h"

namespace tavrel {

// A wait for the next event of one kind, with what it needs of the place and its zone.
struct WaitPlan {
  std::string EventName;  // rise, set, dawn, dusk or noon, for the messages
  std::chrono::minutes Offset{0};
  bool PrintOnly = false;                       // print the instant instead of sleeping
  std::optional<std::chrono::sys_seconds> Now;  // from --now; else the clock's
  EventInstantsOfDay InstantsOf;
  std::function<date::year_month_day(date::sys_seconds)> LocalDateOf;
  // The instant as the zone's clock shows it, ISO 8601 with its offset, to the minute.
  std::function<std::string(std::chrono::sys_seconds)> LocalTimeText;
};

inline constexpr int kNoEventStatus = 3;

// Finds the next event plus the offset after now and prints it or sleeps
// until it. Returns 0 once there; 128 plus the signal's number when SIGINT or
// SIGTERM ended the sleep; kNoEventStatus, with one line on `err`, when no
// such event falls within kWaitHorizon.
int RunWait(const WaitPlan& plan, WallClock& clock, std::ostream& out, std::ostream& err);

}  // namespace tavrel

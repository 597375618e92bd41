#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <date/date.h>

namespace tavrel {

enum class WaitEvent { Rise, Set, Dawn, Dusk, Noon };

// What `tavrel-cli wait EVENT` was asked.
struct WaitOptions {
  WaitEvent Event = WaitEvent::Rise;
  std::string EventName;  // as typed: rise, set, dawn, dusk or noon
  std::chrono::minutes Offset{0};
  bool PrintOnly = false;                // --print
  std::optional<date::sys_seconds> Now;  // --now
};

// rise, set, dawn, dusk or noon.
std::optional<WaitEvent> WaitEventOf(std::string_view name);

// --offset and --now, the options that take a value and belong to a wait.
bool IsWaitOption(std::string_view name);

// Stores the value of wait option `name`; returns what was wrong, or nothing.
std::optional<std::string> ApplyWaitOption(std::string_view name, const std::string& value,
                                           WaitOptions& wait);

}  // namespace tavrel

/*
 * Reads the words that belong to a wait: the event's name, matched exactly and in lower case, and
 * the values of --offset and --now.
 */
#include "almanac/cli/wait_options.h"

#include "almanac/text/clock_text.h"

namespace tavrel {

std::optional<WaitEvent> WaitEventOf(std::string_view name) {
  if (name == "rise") return WaitEvent::Rise;
  if (name == "set") return WaitEvent::Set;
  if (name == "dawn") return WaitEvent::Dawn;
  if (name == "dusk") return WaitEvent::Dusk;
  if (name == "noon") return WaitEvent::Noon;
  return std::nullopt;
}

bool IsWaitOption(std::string_view name) { return name == "--offset" || name == "--now"; }

// A name other than --offset is taken for --now, so callers should ask IsWaitOption first. A
// refused value leaves `wait` as it was.
std::optional<std::string> ApplyWaitOption(std::string_view name, const std::string& value,
                                           WaitOptions& wait) {
  if (name == "--offset") {
    const auto offset = UtcOffsetOf(value);
    if (!offset) return "--offset takes +HH:MM or -HH:MM up to 14 hours (-00:30), not \"" + value + "\"";
    wait.Offset = *offset;
  } else {  // --now
    const auto now = ParseIsoInstant(value);
    if (!now) {
      return "--now takes an instant YYYY-MM-DDTHH:MM with Z or its offset (2026-12-22T08:59+03:00), not \"" +
             value + "\"";
    }
    wait.Now = now;
  }
  return std::nullopt;
}

}  // namespace tavrel

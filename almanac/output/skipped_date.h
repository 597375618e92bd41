#pragma once

#include <string_view>

namespace tavrel {

// How every format says that the zone's clocks jumped over a whole date: the
// csv's event and the json's member, and the words of the text's line and of
// the calendar's all-day event.
inline constexpr std::string_view kSkippedName = "skipped";
inline constexpr std::string_view kSkippedDateText = "The clocks skip this date";

}  // namespace tavrel

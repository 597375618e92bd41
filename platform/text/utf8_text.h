#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The length of the valid UTF-8 sequence at the start of `text` and its code
// point; 0 when there is none (an overlong form, a surrogate, a cut sequence).
std::size_t Utf8SequenceAt(std::string_view text, std::uint32_t& codePoint);

// U+FFFD, which every writer of text puts for a byte that is no UTF-8.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The text with each byte that starts no valid UTF-8 sequence written as U+FFFD,
// so that a format that must be UTF-8 (json, csv, iCalendar, SVG) stays so.
void AppendValidUtf8(std::string& out, std::string_view text);
std::string ValidUtf8(std::string_view text);

}  // namespace platform

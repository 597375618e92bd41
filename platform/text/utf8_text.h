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

// Calls `visit` with each character of the text in turn: a valid UTF-8
// sequence, or kReplacementCharacter for a byte that starts none.
template <typename Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  while (!text.empty()) {
    std::uint32_t codePoint = 0;
    const std::size_t length = Utf8SequenceAt(text, codePoint);
    visit(length == 0 ? kReplacementCharacter : text.substr(0, length));
    text.remove_prefix(length == 0 ? 1 : length);
  }
}

// The text with each byte that starts no valid UTF-8 sequence written as U+FFFD,
// so that a format that must be UTF-8 (json, csv, iCalendar, SVG) stays so.
void AppendValidUtf8(std::string& out, std::string_view text);
std::string ValidUtf8(std::string_view text);

}  // namespace platform

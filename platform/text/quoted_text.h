#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text in double quotes for a message, made harmless to a terminal: the
// control characters (C0, DEL and C1), bytes that are no valid UTF-8, the
// quote and the backslash escaped as C writes them ("\n", "\t", "\x1b", "\"",
// "\\"); every other character, UTF-8 included, as it is. A text past 200
// bytes is cut there, and the quotes are followed by "... (N bytes in all)".
std::string QuotedText(std::string_view text);

// The same without the quotes, for a text that a message names bare (an option, a zone).
std::string EscapedText(std::string_view text);

// The two for a file's path, escaped alike but never cut: a message names the file whole.
std::string QuotedPath(std::string_view path);
std::string EscapedPath(std::string_view path);

}  // namespace platform

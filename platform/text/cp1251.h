#pragma once

#include <string>
#include <string_view>

namespace platform {

// Windows-1251 bytes to UTF-8 text. Every byte decodes (0x98, unassigned in
// the code page, to U+0098), so that encoding the result gives the bytes back.
std::string Cp1251ToUtf8(std::string_view bytes);

// UTF-8 text to Windows-1251 bytes, one byte per character; a character the
// code page lacks, or a malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1251(std::string_view text);

}  // namespace platform

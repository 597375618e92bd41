#pragma once

#include <string>

namespace platform {

// Appends the byte as two lowercase hexadecimal digits: "0a", "ff".
inline void AppendHexByte(std::string& text, unsigned char byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  text += kDigits[byte >> 4];
  text += kDigits[byte & 0x0F];
}

}  // namespace platform

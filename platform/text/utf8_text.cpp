/*
 * Decodes UTF-8 strictly and rewrites any bytes as valid UTF-8. Utf8SequenceAt judges one
 * sequence; ForEachCharacter steps through a text with it, and the two functions at the end
 * collect what it yields.
 */
#include "platform/text/utf8_text.h"

namespace platform {

std::size_t Utf8SequenceAt(std::string_view text, std::uint32_t& codePoint) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  std::uint32_t least = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  // C0 and C1 could only start overlong forms, so they fall through to the refusal.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07u, least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC. The code point is filled
    // in before the final checks, so it counts only when the result is not 0.
    codePoint = codePoint << 6 | (byte(k) & 0x3Fu);
  }
  // Overlong forms, surrogates and code points past Unicode's last are no characters.
  if (codePoint < least || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) return 0;
  return length;
}

void AppendValidUtf8(std::string& out, std::string_view text) {
  ForEachCharacter(text, [&out](std::string_view character) { out += character; });
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  // Only a first guess: a bad byte grows to three.
  valid.reserve(text.size());
  AppendValidUtf8(valid, text);
  return valid;
}

}  // namespace platform

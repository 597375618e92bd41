#include "platform/text/quoted_text.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// The length of the valid UTF-8 sequence at the start of `text` and its code point; 0 when none.
std::size_t SequenceAt(std::string_view text, std::uint32_t& codePoint) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  std::uint32_t least = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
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
    codePoint = codePoint << 6 | (byte(k) & 0x3Fu);
  }
  // Overlong forms, surrogates and code points past Unicode's last are no characters.
  if (codePoint < least || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) return 0;
  return length;
}

bool IsControl(std::uint32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

void AppendEscaped(std::string& quoted, unsigned char byte) {
  switch (byte) {
    case '\n':
      quoted += "\\n";
      return;
    case '\r':
      quoted += "\\r";
      return;
    case '\t':
      quoted += "\\t";
      return;
    default:
      quoted += "\\x";
      quoted += kHexDigits[byte >> 4];
      quoted += kHexDigits[byte & 0x0F];
  }
}

}  // namespace

std::string QuotedText(std::string_view text) { return "\"" + EscapedText(text) + "\""; }

std::string EscapedText(std::string_view text) {
  std::string quoted;
  while (!text.empty()) {
    std::uint32_t codePoint = 0;
    const std::size_t length = SequenceAt(text, codePoint);
    if (length == 0 || IsControl(codePoint)) {
      // A C1 control is escaped byte by byte, as any byte that is no character.
      const std::size_t count = length == 0 ? 1 : length;
      for (std::size_t k = 0; k < count; ++k) AppendEscaped(quoted, static_cast<unsigned char>(text[k]));
      text.remove_prefix(count);
      continue;
    }
    if (text.front() == '"' || text.front() == '\\') quoted += '\\';
    quoted.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return quoted;
}

}  // namespace platform

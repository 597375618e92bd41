#include "platform/text/quoted_text.h"

#include <cstdint>

#include "platform/text/hex_byte.h"
#include "platform/text/utf8_text.h"

namespace platform {
namespace {

constexpr std::size_t kMostQuotedBytes = 200;  // of the text; a longer one is cut, its length told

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
      platform::AppendHexByte(quoted, byte);
  }
}

// At most kMostQuotedBytes of the text, never cutting a UTF-8 sequence, so that
// one huge field cannot make a huge message.
std::string_view CutForMessage(std::string_view text) {
  if (text.size() <= kMostQuotedBytes) return text;
  std::size_t cut = kMostQuotedBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut == 0 ? kMostQuotedBytes : cut);
}

std::string CutNote(std::size_t shown, std::size_t whole) {
  if (shown == whole) return {};
  return "... (" + std::to_string(whole) + " bytes in all)";
}

std::string EscapedPart(std::string_view text) {
  std::string quoted;
  while (!text.empty()) {
    std::uint32_t codePoint = 0;
    const std::size_t length = Utf8SequenceAt(text, codePoint);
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

}  // namespace

std::string QuotedText(std::string_view text) {
  const std::size_t whole = text.size();
  const std::string_view shown = CutForMessage(text);
  return "\"" + EscapedPart(shown) + "\"" + CutNote(shown.size(), whole);
}

std::string EscapedText(std::string_view text) {
  const std::string_view shown = CutForMessage(text);
  return EscapedPart(shown) + CutNote(shown.size(), text.size());
}

std::string QuotedPath(std::string_view path) { return "\"" + EscapedPart(path) + "\""; }

std::string EscapedPath(std::string_view path) { return EscapedPart(path); }

}  // namespace platform

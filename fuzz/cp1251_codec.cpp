// The Windows-1251 codec: every byte string decodes and encodes back to itself,
// and encoding gives one byte per character of the text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "platform/text/cp1251.h"

namespace {

constexpr char32_t kFirstCyrillic = 0x0410;  // А, byte 0xC0; Я..я run on to byte 0xFF
constexpr char32_t kLastCyrillic = 0x044F;

// The code points of well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF); nothing when the text is not well formed.
std::optional<std::u32string> CodePoints(std::string_view text) {
  // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF cannot lead a character and end the decoding; the ranges
  // below take every other lead.
  std::u32string points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t point = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, point = lead & 0x07;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, point = lead & 0x0F;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, point = lead & 0x1F;
    } else if (lead >= 0x80) {
      return std::nullopt;
    }
    // Since i is below the size here, the subtraction cannot wrap, and passing this test keeps
    // text[i + k] inside the text.
    if (text.size() - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six bits: for D0 90 the lead leaves 0x10, and 0x10 << 6 | 0x10
      // is 0x410, the letter А.
      point = point << 6 | (next & 0x3F);
    }
    // Two-byte overlong forms need no test, as their leads 0xC0 and 0xC1 were refused above.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    points += point;
    i += length;
  }
  return points;
}

// Takes the input as raw code page bytes, where any sequence is valid, so each requirement holds
// without a precondition.
void CheckDecoding(std::string_view bytes) {
  const std::string text = platform::Cp1251ToUtf8(bytes);
  const auto points = CodePoints(text);
  fuzz::Require(points.has_value(), "decoding gives well-formed UTF-8", text);
  // The equal counts also make the index into points valid in the loop below.
  fuzz::Require(points->size() == bytes.size(), "decoding gives one character per byte", text);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const char32_t point = (*points)[i];
    if (byte < 0x80) {
      fuzz::Require(point == byte, "ASCII decodes to itself", text);
    } else if (byte >= 0xC0) {
      fuzz::Require(point == kFirstCyrillic + (byte - 0xC0), "0xC0 to 0xFF decode to А to я", text);
    } else {
      // Bytes 0x80 to 0xBF have no simple formula, so only their being outside ASCII is checked
      // here; the round trip below catches two bytes that decode alike.
      fuzz::Require(point >= 0x80, "a high byte decodes to no ASCII character", text);
    }
  }
  fuzz::Require(platform::Utf8ToCp1251(text) == bytes, "encoding the decoded text gives the bytes back",
                text);
}

// Takes the same input as UTF-8 text, which it may not be; malformed text gets only the length
// check.
void CheckEncoding(std::string_view text) {
  const std::string bytes = platform::Utf8ToCp1251(text);
  const auto points = CodePoints(text);
  if (!points) {
    // With no code points to compare, the result is only bounded by the text's length, and is
    // empty exactly when the text is.
    fuzz::Require(bytes.size() <= text.size() && bytes.empty() == text.empty(),
                  "malformed text encodes to at most one byte per byte", bytes);
    return;
  }
  fuzz::Require(bytes.size() == points->size(), "encoding gives one byte per character", bytes);
  const auto back = CodePoints(platform::Cp1251ToUtf8(bytes));
  for (std::size_t i = 0; i < points->size(); ++i) {
    const char32_t point = (*points)[i];
    // Only these two ranges must survive; another character, such as Ё at 0x401, may come back as
    // itself or as a question mark.
    const bool inCodePage = point < 0x80 || (point >= kFirstCyrillic && point <= kLastCyrillic);
    if (inCodePage) {
      fuzz::Require((*back)[i] == point, "ASCII and А to я survive encoding", bytes);
    } else {
      fuzz::Require((*back)[i] == point || (*back)[i] == U'?', "a character survives encoding or becomes ?",
                    bytes);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The view carries its length, so zero bytes in the input are tested like others.
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckDecoding(input);
  CheckEncoding(input);
  return 0;
}

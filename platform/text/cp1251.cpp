/*
 * Converts between single bytes and UTF-8 by way of code points. Decoding maps each byte through
 * CodePointOf and appends its UTF-8 form. Encoding reads one sequence at a time and looks its byte
 * up in the same table, so the two directions cannot drift apart.
 */
#include "platform/text/cp1251.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char32_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
constexpr char32_t kFirstCyrillic = 0x0410;
constexpr char kReplacement = '?';

char32_t CodePointOf(unsigned char byte) {
  if (byte < 0x80) return byte;
  // The table starts at byte 0x80, so 0x88 reads entry 8, U+20AC. Above it plain arithmetic does:
  // 0xE0 gives 0x0410 + 0x20, U+0430.
  if (byte < 0xC0) return kHighHalf[byte - 0x80];
  return kFirstCyrillic + (byte - 0xC0);
}

// Three bytes are the most needed, as CodePointOf yields nothing above U+FFFF. U+0410 becomes D0
// 90.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char ByteOf(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  if (c >= kFirstCyrillic && c < kFirstCyrillic + 64) return static_cast<char>(0xC0 + (c - kFirstCyrillic));
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == c) return static_cast<char>(0x80 + i);
  }
  return kReplacement;
}

// Decodes one UTF-8 sequence at text[i], advancing i; nullopt-like 0xFFFFFFFF when malformed.
constexpr char32_t kMalformed = 0xFFFFFFFF;

// Needs i below text.size(). At least the lead byte is consumed, so the caller's loop ends. A byte
// that breaks a sequence is left for the next call: D0 41 encodes as "?A".
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t c = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 1, c = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2, c = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3, c = lead & 0x07, smallest = 0x10000;
  } else {
    return kMalformed;
  }
  for (int k = 0; k < length; ++k) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return kMalformed;
    c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  // Refuses overlong forms, values past Unicode's end and surrogates. C0 80 decodes to 0, below
  // the smallest two-byte value 0x80, and becomes a single "?" because both bytes were consumed.
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kMalformed;
  return c;
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char b : bytes) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(b)));
  return out;
}

std::string Utf8ToCp1251(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    out += c == kMalformed ? kReplacement : ByteOf(c);
  }
  return out;
}

}  // namespace platform

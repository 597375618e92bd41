/*
 * Turns text into 32-bit integers. ParseInteger does the reading and reports failure as an empty
 * optional; StrToInt turns that failure into an exception, SpinValueOf into the minimum.
 */
#include "platform/text/integer_text.h"

namespace platform {
namespace {

constexpr std::int64_t kMaxMagnitude = std::int64_t{1} << 31;  // of a negative 32-bit value

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  // A letter counts only in base 16: 'a' gives 10, which base 10 turns into -1.
  return value < base ? value : -1;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A sign or prefix without digits, such as "-" or "0x", ends here.
  if (i == text.size()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text is.
    if (magnitude > kMaxMagnitude) return std::nullopt;
  }
  // 2147483648 fits only with a minus sign.
  if (!negative && magnitude == kMaxMagnitude) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid integer value") {}

std::int32_t StrToInt(std::string_view text) {
  if (const auto value = ParseInteger(text)) return *value;
  throw ConversionError(text);
}

std::int32_t SpinValueOf(std::string_view text, std::int32_t minimum) {
  return ParseInteger(text).value_or(minimum);
}

}  // namespace platform

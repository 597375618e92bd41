// A spin edit's text to its value: the value is the number the text spells,
// or else the field's minimum, and reading never throws.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "platform/text/integer_text.h"

namespace {

constexpr std::int32_t kMinima[] = {
    0, 1, -1, 1997, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
};

// The number the text spells, by the field's rules, worked out apart from the
// code under test: leading spaces, a sign, then decimal digits or hexadecimal
// ones after "$" or "0x"/"0X", nothing after them, and within 32 signed bits.
std::optional<std::int32_t> SpelledNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text.remove_prefix(first);
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);
  int base = 10;
  if (text.starts_with('$')) {
    base = 16;
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  }
  const std::string_view digits = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
  if (text.empty() || text.find_first_not_of(digits) != std::string_view::npos) return std::nullopt;
  // Leading zeros add nothing; a longer rest cannot fit in 32 bits.
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
  if (text.size() > (base == 16 ? 8u : 10u)) return std::nullopt;
  std::int64_t magnitude = 0;
  std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> spelled = SpelledNumber(text);

  fuzz::Require(platform::ParseInteger(text) == spelled, "ParseInteger reads the number the text spells");
  for (const std::int32_t minimum : kMinima) {
    fuzz::Require(platform::SpinValueOf(text, minimum) == spelled.value_or(minimum),
                  "a spin edit yields the number, or else its minimum");
  }
  try {
    const std::int32_t value = platform::StrToInt(text);
    fuzz::Require(spelled == value, "StrToInt converts only a number");
  } catch (const platform::ConversionError& error) {
    fuzz::Require(!spelled, "StrToInt rejects only what is no number");
    // what() is a C string: a NUL in the text ends the message there.
    const std::string message = "'" + std::string(text) + "' is not a valid integer value";
    fuzz::Require(std::string_view(error.what()) == std::string_view(message).substr(0, message.find('\0')),
                  "the conversion error quotes the text", error.what());
  }
  return 0;
}

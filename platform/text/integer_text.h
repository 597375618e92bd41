#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Reads a text the way the platform's integer conversion does: leading
// spaces, an optional sign, then decimal digits or a hexadecimal number
// introduced by "$" or "0x"/"0X". Nothing may follow the digits. A number
// that does not fit in 32 signed bits is no number.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The conversion error of StrToInt, message "'<text>' is not a valid integer value".
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view text);
};

// ParseInteger, or ConversionError.
std::int32_t StrToInt(std::string_view text);

// The value a spin edit shows for its text: the number, or else its minimum.
std::int32_t SpinValueOf(std::string_view text, std::int32_t minimum);

}  // namespace platform

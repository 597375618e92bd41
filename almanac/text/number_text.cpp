/*
 * Writes doubles through std::to_chars into stack buffers; AppendDecimal then trims the result,
 * while FixedText keeps every place.
 */
#include "almanac/text/number_text.h"

#include <charconv>

namespace tavrel {
namespace {

// Room for any double in fixed notation: 309 digits before the point, the sign, the point and the places.
constexpr std::size_t kFixedDigits = 400;

}  // namespace

void AppendDecimal(std::string& text, double value, int places) {
  char digits[kFixedDigits];
  char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, places).ptr;
  // Without places there is no point to stop the loop, and 100 would be trimmed to 1.
  if (places > 0) {
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
  }
  // A small negative such as -0.001 at two places is "-0.00", trimmed to "-0".
  if (end - digits == 2 && digits[0] == '-' && digits[1] == '0') {
    text += '0';
    return;
  }
  text.append(digits, end);
}

std::string DecimalText(double value, int places) {
  std::string text;
  AppendDecimal(text, value, places);
  return text;
}

std::string FixedText(double value, int places) {
  char digits[kFixedDigits];
  char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, places).ptr;
  return std::string(digits, end);
}

std::string ShortestText(double value) {
  // The shortest form of a double takes at most 24 characters.
  char digits[32];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

}  // namespace tavrel

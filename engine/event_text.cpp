#include "event_text.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string PadLeft(std::int32_t value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string AzimuthText(double degrees) {
  // A double times ten is exact in extended precision (53 + 4 bits), and so
  // is the added half for any azimuth, so the rounding sees the exact value.
  const long double tenths = std::floor(static_cast<long double>(degrees) * 10 + 0.5L);
  const bool negative = tenths < 0;
  const long double magnitude = std::fabs(tenths);
  const long double whole = std::floor(magnitude / 10);
  const auto lastDigit = static_cast<int>(magnitude - whole * 10);
  char wholeDigits[32];
  std::snprintf(wholeDigits, sizeof wholeDigits, "%.0Lf", whole);
  std::string text = std::string(negative ? "-" : "") + wholeDigits + "." + static_cast<char>('0' + lastDigit);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

}  // namespace engine

#include "event_text.h"

#include <cmath>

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
  const auto magnitude = static_cast<std::uint64_t>(std::fabs(tenths));
  std::string text = tenths < 0 ? "-" : "";
  text += std::to_string(magnitude / 10);
  text += '.';
  text += static_cast<char>('0' + magnitude % 10);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

}  // namespace engine

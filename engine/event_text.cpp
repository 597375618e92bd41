#include "engine/event_text.h"

#include "platform/extended_arithmetic.h"

namespace engine {

using platform::Extended;

std::string EventLineOf(const HorizonCrossing& event) {
  // One buffer for the whole line: every piece is appended in place.
  std::string line;
  line.reserve(64);
  if (event.Kind == CrossingKind::Rise) line += "Восход солнца в ";
  if (event.Kind == CrossingKind::Set) line += "Заход солнца в ";
  line += PadLeft(event.Hour, 2);
  line += ':';
  line += PadLeft(event.Minute, 2);
  line += ", азимут ";
  line += AzimuthText(event.Azimuth);
  return line;
}

std::string PadLeft(std::int32_t value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string AzimuthText(double degrees) {
  // A double times ten is exact in extended precision (53 + 4 bits), and so
  // is the added half for any azimuth, so the rounding sees the exact value.
  const Extended shifted = Extended(degrees) * 10 + Extended(0.5L);
  std::int64_t tenths = platform::Trunc(shifted);
  if (shifted < Extended(tenths)) --tenths;  // the floor, not toward zero
  const std::uint64_t magnitude =
      tenths < 0 ? 0 - static_cast<std::uint64_t>(tenths) : static_cast<std::uint64_t>(tenths);
  std::string text = tenths < 0 ? "-" : "";
  text += std::to_string(magnitude / 10);
  text += '.';
  text += static_cast<char>('0' + magnitude % 10);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

}  // namespace engine
